/*
 * Tests how a car's paint travels between the store, the model, the colour picker and the hex
 * field. PaintGarage builds a scene with one car and its picker, in either order, and a test may
 * store a paint before calling load(). On start the model takes the stored paint or, with nothing
 * stored, stores its own. After that, a colour set on the picker tints the chosen section, while
 * the hex field shows it as text and stores it for the car on show; typed text goes back through
 * the picker.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Color32.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "garage/GarageView.h"
#include "garage/HexColorField.h"
#include "garage/Paint.h"
#include "garage/hexColorGetter.h"
#include "model/Garage.h"
#include "model/ProgressStore.h"
#include "scenes/PaintWidgets.h"

namespace cs {
namespace {

constexpr int kCar = 3;
const Color kGrey{0.5f, 0.5f, 0.5f, 1};
const Color kBody{0.2f, 0.4f, 0.6f, 1};  // #336699
const Color kRims{0.1f, 0.1f, 0.1f, 1};

// A refused text records a failure but does not stop the test, and the colour made from the
// refused bytes is still returned.
Color fromHex(const char* hex) {
    Color32 bytes;
    EXPECT_TRUE(HexColorField::HexToColor(hex, bytes)) << hex;
    return toColor(bytes);
}

struct GarageSetup {
    bool modelFirst = true;   // the model's root is made (and so starts) before the picker's
    bool modelPaints = true;  // the model carries hexColorGetter
    bool pickerShown = false;
};

// Car 3 on show in the garage: its model (slot 0 grey, slot 1 the body paint) with a rim part,
// and its paint picker with the sections "Body" (model slot 1) and "Rims" (rim slot 0).
class PaintGarage {
  public:
    void load(GarageSetup setup = {}) {
        engine.scenes().registerScene("Main", [this, setup](Scene& scene) {
            GameObject* canvas = setup.modelFirst ? nullptr : &scene.createObject("Canvas");
            buildModel(scene, setup.modelPaints);
            if (canvas == nullptr) {
                canvas = &scene.createObject("Canvas");
            }
            buildPicker(*canvas);
            picker->gameObject().SetActive(setup.pickerShown);
        });
        engine.scenes().LoadScene("Main");
        // After these steps the tests expect the model, and the picker if it is shown, to have
        // done their start work.
        engine.step();
        engine.step();
    }
    // The garage's "Upgrade" shows the picker; it starts the next frame.
    void showPicker() {
        picker->gameObject().SetActive(true);
        engine.step();
    }

    TextField& hexField() const {
        return *picker->gameObject().findChild("hexInputField")->GetComponent<TextField>();
    }
    // The hex field's behaviour sits on the same object as the text field it reads and writes.
    HexColorField& hex() const { return *hexField().gameObject().GetComponent<HexColorField>(); }
    Button& button(const char* name) const {
        return *picker->gameObject().findChild(name)->GetComponent<Button>();
    }
    Color bodyPaint() const { return body->materialAt(1)->color; }
    Color rimPaint() const { return rims->material->color; }
    std::string stored(int car = kCar) { return Garage(engine).paint(car); }
    void store(const std::string& text) { Garage(engine).setPaint(kCar, text); }
    // Looks only at lines logged since the last mark(), so a test has to set the mark before the
    // action it checks.
    bool logged(const char* text) {
        return engine.transcript().containsSinceMark(TranscriptKind::Log, text);
    }

    // Declared before the references, so that it is destroyed after them.
    Engine engine;
    Ref<MeshRenderer> body;
    Ref<MeshRenderer> rims;
    Ref<ColorPicker> picker;

  private:
    void buildModel(Scene& scene, bool paints) {
        GameObject& model = scene.createObject("Car3");
        body = &model.AddComponent<MeshRenderer>();
        body->material->color = kGrey;
        // The renderer's own material is slot 0; the one added here becomes slot 1, the body
        // paint.
        body->addMaterial().color = kBody;
        if (paints) {
            model.AddComponent<hexColorGetter>().matNumber = 1;
        }
        rims = &model.createChild("Rims").AddComponent<MeshRenderer>();
        rims->material->color = kRims;
    }
    void buildPicker(GameObject& canvas) {
        // Pairs parts with material slots by position: the body goes with slot 1, the rims with
        // slot 0.
        const Array2D bodySection{{body}, {1}};
        const Array2D rimSection{{rims}, {0}};
        picker = &addPaintPicker(canvas, kCar, {{"Body", bodySection}, {"Rims", rimSection}});
        GarageView& garage = engine.global<GarageView>();
        garage.carOnShow = kCar;
        // The list is indexed by car number, so it needs at least kCar + 1 entries. The other cars
        // have no picker here.
        garage.colorPickerList.assign(10, nullptr);
        garage.colorPickerList[kCar] = picker;
    }
};

TEST(PaintGarage, AFirstVisitStoresTheModelsOwnPaintSlot) {
    PaintGarage garage;
    garage.load();

    // The picker is hidden in this setup, so the text comes from the model: 0.2, 0.4 and 0.6 times
    // 255 are 51, 102 and 153, or 33, 66 and 99 in hex. Slot 0 stays grey, as only slot 1 is the
    // paint.
    EXPECT_EQ(garage.stored(), "#336699");
    EXPECT_EQ(garage.bodyPaint(), fromHex("#336699"));
    EXPECT_EQ(garage.body->material->color, kGrey);
}

TEST(PaintGarage, TheModelTakesTheStoredPaintWhenItParses) {
    struct Case {
        const char* stored;
        Color paint;
    };
    const Case cases[] = {
        {"#00FF00", fromHex("#00FF00")},
        {"#FF000080", fromHex("#FF000080")},
        {"#XYZ", kBody},
        {"00FF00", kBody},  // the hex field's loose forms are not colour text
        {"", kBody},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PaintGarage garage;
        garage.store(c.stored);
        garage.load();
        EXPECT_EQ(garage.bodyPaint(), c.paint);
        EXPECT_EQ(garage.body->material->color, kGrey);
        // Text that does not parse leaves the model in its own colour but is not replaced in the
        // store.
        EXPECT_EQ(garage.stored(), c.stored);
    }
}

TEST(PaintGarage, ThePickersStartKeepsTheStoredPaintWhicheverStartsFirst) {
    // Whichever starts first, neither may write its own default over the stored paint before the
    // other has read it.
    for (bool modelFirst : {true, false}) {
        SCOPED_TRACE(modelFirst ? "model first" : "picker first");
        PaintGarage garage;
        garage.store("#123456");
        garage.load({.modelFirst = modelFirst, .pickerShown = true});
        EXPECT_EQ(garage.stored(), "#123456");
        EXPECT_EQ(garage.picker->value(), fromHex("#123456"));
        EXPECT_EQ(garage.bodyPaint(), fromHex("#123456"));
        EXPECT_EQ(garage.hexField().text, "#123456");
    }
}

TEST(PaintGarage, WithNothingStoredThePickerStartsFromTheSectionsFirstPart) {
    for (bool modelFirst : {true, false}) {
        SCOPED_TRACE(modelFirst ? "model first" : "picker first");
        PaintGarage garage;
        garage.load({.modelFirst = modelFirst, .pickerShown = true});
        EXPECT_EQ(garage.stored(), "#336699");
        // The colour is that of the body's slot 1, the first part of the first section, not the
        // grey of slot 0.
        EXPECT_EQ(garage.picker->value(), fromHex("#336699"));
    }
}

TEST(PaintGarage, ThePickersStartTintsNothing) {
    PaintGarage garage;
    garage.store("#123456");
    // Without hexColorGetter nothing else puts the stored paint on the model, so a tint made by
    // the picker's own start would show on the body.
    garage.load({.modelPaints = false, .pickerShown = true});

    EXPECT_EQ(garage.picker->value(), fromHex("#123456"));
    EXPECT_EQ(garage.bodyPaint(), kBody);
    EXPECT_EQ(garage.rimPaint(), kRims);
}

TEST(PaintGarage, PickedColoursTintTheChosenSectionAndAreStoredForTheCarOnShow) {
    PaintGarage garage;
    garage.load();
    garage.showPicker();
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};

    // No section has been clicked yet, so the first one, "Body", takes the colour.
    garage.picker->setValue(red);
    EXPECT_EQ(garage.bodyPaint(), red);
    EXPECT_EQ(garage.rimPaint(), kRims);
    EXPECT_EQ(garage.stored(), "#FF0000");

    EXPECT_TRUE(garage.button("Rims").click());
    EXPECT_EQ(garage.picker->value(), red) << "choosing a section keeps the colour";
    garage.picker->setValue(blue);
    EXPECT_EQ(garage.rimPaint(), blue);
    EXPECT_EQ(garage.bodyPaint(), red);
    EXPECT_EQ(garage.stored(), "#0000FF");

    // Only the car number changes, so the store key must follow it on each pick while car 3 keeps
    // its last paint.
    garage.engine.global<GarageView>().carOnShow = 7;
    // Full saturation at half value turns the blue into 127.5, rounded to 128, or 80 in hex.
    // Moving the hue to 0.5 makes it cyan, so green and blue both become 80.
    EXPECT_TRUE(garage.picker->drag({1, 0.5f}));
    EXPECT_EQ(garage.stored(7), "#000080");
    EXPECT_TRUE(garage.picker->dragHue(0.5f));
    EXPECT_EQ(garage.stored(7), "#008080");
    EXPECT_EQ(garage.stored(), "#0000FF");
}

TEST(PaintGarage, TypedHexTextGoesThroughThePickerOrIsRefused) {
    PaintGarage garage;
    garage.load();
    garage.showPicker();
    struct Step {
        const char* typed;
        const char* shows;  // the field afterwards, and the stored paint
        Color picker;
        bool refused;
    };
    // The steps run in order on one garage, so a refused text must bring back what the step before
    // it left. "1234567" uses its first three digits, giving 112233. The last step keeps alpha 80
    // in the picker and on the body, although the text leaves it out.
    const Step steps[] = {
        {"f00", "#FF0000", {1, 0, 0, 1}, false},
        {"#ff0000ff", "#FF0000", {1, 0, 0, 1}, false},  // the same colour, shown as written
        {"#GG0000", "#FF0000", {1, 0, 0, 1}, true},
        {"#12", "#FF0000", {1, 0, 0, 1}, true},
        {"1234567", "#112233", fromHex("#123"), false},
        {"#00FF0080", "#00FF00", fromHex("#00FF0080"), false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        garage.engine.transcript().mark();
        garage.hexField().enter(step.typed);
        EXPECT_EQ(garage.hexField().text, step.shows);
        EXPECT_EQ(garage.stored(), step.shows);
        EXPECT_EQ(garage.picker->value(), step.picker);
        EXPECT_EQ(garage.bodyPaint(), step.picker);
        EXPECT_EQ(garage.logged("hex value is in the wrong format, valid formats are: #RGB, "
                                "#RGBA, #RRGGBB and #RRGGBBAA (# is optional)"),
                  step.refused);
    }
}

TEST(PaintGarage, WithAlphaShownTheHexTextCarriesAFourthPair) {
    PaintGarage garage;
    garage.load();
    garage.showPicker();
    // The text is also what gets stored, so this switch decides whether alpha reaches the store.
    // An alpha of 0.5 is written as 80.
    garage.hex().displayAlpha = true;

    garage.picker->setValue({1, 0, 0, 0.5f});

    EXPECT_EQ(garage.hexField().text, "#FF000080");
    EXPECT_EQ(garage.stored(), "#FF000080");
}

TEST(PaintGarage, AGoneHexFieldNoLongerStoresWhatThePickerTakes) {
    PaintGarage garage;
    garage.load();
    garage.showPicker();
    garage.engine.Destroy(garage.hexField().gameObject());
    // Lets the engine carry out the destruction before the next colour is picked.
    garage.engine.step();

    garage.picker->setValue({1, 0, 0, 1});

    // The body still turns red, because tinting does not depend on the field, but storing does, so
    // the paint saved on the first visit remains.
    EXPECT_EQ(garage.stored(), "#336699");
    EXPECT_EQ(garage.bodyPaint(), (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace cs
