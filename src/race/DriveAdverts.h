#pragma once

namespace cs {

class Engine;

// The advert calls the races and free drive make around the driving. Each does nothing while
// adverts are off.

// At scene start: the driving banner, once banners may show, in place of the panel banners.
void showStartBanners(Engine& engine);
// A panel opens over the driving: the driving banners go; with `fullScreen`, the full-screen
// advert of sequence 2 shows, and the panel banner once banners may show.
void showPanelAdverts(Engine& engine, bool fullScreen);
// Back to driving from the pause panel, once banners may show: the driving banner again.
void showResumeBanners(Engine& engine);
// On the way to the main menu: the full-screen advert of sequence 3.
void showHomeAdvert(Engine& engine);

}  // namespace cs
