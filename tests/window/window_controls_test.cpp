// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>

#include "view/result_view.h"
#include "window/controls/pressable_label.h"
#include "window/layout/control_geometry.h"
#include "window_fixture.h"

namespace olvar::testing {
namespace {

// Checks the window's controls against a table of what was designed: kind, parent, caption and
// initial state, one test for each row. Further tests look at geometry, lists, alignment, colours
// and whether captions fit. The kind in a row steers two helpers, one that tests the widget's
// class and one that reads its caption the way that class offers it. Tests that compare positions
// show the window first, so that its layout has been applied before any rectangle is read.
enum class Kind { Frame, Button, Label, Option, Combo, View };

// One row of the table. Rows describe a new window with no chart loaded, which is why Generate and
// the four chart buttons are expected to be disabled.
struct ControlCase {
    // Serves both as the objectName to look up and as the test's name, so it must be unique and
    // free of characters other than letters, digits and underscores.
    const char* name;
    Kind kind;
    const char* parent;   // the frame, or "" for the client area
    const char* caption;  // as shown, without the mnemonic's marker
    bool enabled;
};

// The designed window: every control with its kind, frame, caption and initial state.
const ControlCase kControls[] = {
    {"fraDiceBar", Kind::Frame, "", "Olvar Dice", true},
    {"fraMainChart", Kind::Frame, "", "Main Chart", true},
    {"fraSecondary", Kind::Frame, "", "Secondary Charts", true},
    {"fraEncounters", Kind::Frame, "", "Encounters", true},
    {"lblDBResult", Kind::Label, "fraDiceBar", "0", true},
    {"lblDBTotal", Kind::Label, "fraDiceBar", "0", true},
    {"cmdDBOpen", Kind::Button, "fraDiceBar", "\u2195", true},
    {"cmdDBClear", Kind::Button, "fraDiceBar", "C", true},
    {"cmdDBHiOpen", Kind::Button, "fraDiceBar", "\u2191", true},
    {"cmdDBPlus", Kind::Button, "fraDiceBar", "+", true},
    {"cmdDBLoOpen", Kind::Button, "fraDiceBar", "\u2193", true},
    {"cmdDBMinus", Kind::Button, "fraDiceBar", "-", true},
    {"cmdDBd4", Kind::Button, "fraDiceBar", "4", true},
    {"cmdDBd12", Kind::Button, "fraDiceBar", "12", true},
    {"cmdDBd6", Kind::Button, "fraDiceBar", "6", true},
    {"cmdDBd20", Kind::Button, "fraDiceBar", "20", true},
    {"cmdDBd8", Kind::Button, "fraDiceBar", "8", true},
    {"cmdDBd30", Kind::Button, "fraDiceBar", "30", true},
    {"cmdDBd10", Kind::Button, "fraDiceBar", "10", true},
    {"cmdDBPercent", Kind::Button, "fraDiceBar", "%", true},
    {"cmdDBdX", Kind::Button, "fraDiceBar", "dX", true},
    {"cmdDBXdY", Kind::Button, "fraDiceBar", "XdY", true},
    {"lblMainChart", Kind::Label, "fraMainChart", "(none)", true},
    {"cmdMainBrowse", Kind::Button, "fraMainChart", "", true},
    {"optMainStillMoving1", Kind::Option, "fraMainChart", "Still", true},
    {"optMainStillMoving2", Kind::Option, "fraMainChart", "Moving", true},
    {"cmbMainHours", Kind::Combo, "fraMainChart", "4", true},
    {"lblMainHours", Kind::Label, "fraMainChart", "hours", true},
    {"cmdSecSocial", Kind::Button, "fraSecondary", "Social", false},
    {"lblSecSocial", Kind::Label, "fraSecondary", "(none)", true},
    {"cmdSecSocialBrowse", Kind::Button, "fraSecondary", "", true},
    {"cmdSecVeg", Kind::Button, "fraSecondary", "Veg", false},
    {"lblSecVeg", Kind::Label, "fraSecondary", "(none)", true},
    {"cmdSecVegBrowse", Kind::Button, "fraSecondary", "", true},
    {"cmdSecWater", Kind::Button, "fraSecondary", "Water", false},
    {"lblSecWater", Kind::Label, "fraSecondary", "(none)", true},
    {"cmdSecWaterBrowse", Kind::Button, "fraSecondary", "", true},
    {"cmdSecTerrain", Kind::Button, "fraSecondary", "Terrain", false},
    {"lblSecTerrain", Kind::Label, "fraSecondary", "(none)", true},
    {"cmdSecTerrainBrowse", Kind::Button, "fraSecondary", "", true},
    {"cmdSecWeather", Kind::Button, "fraSecondary", "Weather", true},
    {"cmbSecWeather", Kind::Combo, "fraSecondary", "Spring", true},
    {"cmdEGenerate", Kind::Button, "fraEncounters", "Generate", false},
    {"cmdECopy", Kind::Button, "fraEncounters", "Copy", false},
    {"cmdEPrint", Kind::Button, "fraEncounters", "Print", false},
    {"cmdESave", Kind::Button, "fraEncounters", "Save", false},
    {"cmdEClear", Kind::Button, "fraEncounters", "Clear", false},
    {"rtbEncounters", Kind::View, "fraEncounters", "No encounters generated.", true},
};

// The caption as drawn: a single & marks the mnemonic's letter, && stands for an ampersand.
QString withoutMnemonic(QString text) {
    // The character after the & is consumed with it, so a pair is handled as one: "&Copy" gives
    // "Copy" and "A && B" gives "A & B". The text is taken by value, so the widget keeps its
    // marker.
    return text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

// Reads the text through the widget's own class, as there is no common accessor. Buttons, labels
// and options lose their mnemonic marker; a combo box gives the current entry or typed text, and
// the view its plain text without formatting.
QString captionOf(QWidget* widget, Kind kind) {
    switch (kind) {
        case Kind::Frame:
            return qobject_cast<QGroupBox*>(widget)->title();
        case Kind::Button:
            return withoutMnemonic(qobject_cast<QPushButton*>(widget)->text());
        case Kind::Label:
            return withoutMnemonic(qobject_cast<QLabel*>(widget)->text());
        case Kind::Option:
            return withoutMnemonic(qobject_cast<QRadioButton*>(widget)->text());
        case Kind::Combo:
            return qobject_cast<QComboBox*>(widget)->currentText();
        case Kind::View:
            return QString::fromStdString(qobject_cast<ResultView*>(widget)->plainText());
    }
    // Reached only by a value outside the enum. With no default above, compilers can warn when a
    // new kind is left out of the switch.
    return {};
}

// qobject_cast also accepts derived classes, so a specialised label still counts as a Label. The
// table thus fixes what a control is, not its exact class.
bool hasKind(QWidget* widget, Kind kind) {
    switch (kind) {
        case Kind::Frame:
            return qobject_cast<QGroupBox*>(widget) != nullptr;
        case Kind::Button:
            return qobject_cast<QPushButton*>(widget) != nullptr;
        case Kind::Label:
            return qobject_cast<QLabel*>(widget) != nullptr;
        case Kind::Option:
            return qobject_cast<QRadioButton*>(widget) != nullptr;
        case Kind::Combo:
            return qobject_cast<QComboBox*>(widget) != nullptr;
        case Kind::View:
            return qobject_cast<ResultView*>(widget) != nullptr;
    }
    return false;
}

// Each row runs as a test of its own with a new window, so one wrong control does not hide the
// others.
class DesignedControls : public WindowTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(DesignedControls, StandAsDesigned) {
    const ControlCase& c = GetParam();
    auto* widget = control<QWidget>(c.name);
    // Stops here for a missing control, since the lines below use the pointer.
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(hasKind(widget, c.kind));
    const QString parentName = QString::fromLatin1(c.parent);
    // The frames stand in the client area under the menu bar.
    EXPECT_EQ(widget->parentWidget()->objectName(),
              parentName.isEmpty() ? QStringLiteral("clientArea") : parentName);
    // window() climbs to the top-level widget, so this fails for a control that ended up in a
    // separate window.
    EXPECT_EQ(widget->window(), window.get());
    // The captions hold arrows outside Latin-1, hence fromUtf8 here, while the names are plain
    // Latin-1.
    EXPECT_EQ(captionOf(widget, c.kind), QString::fromUtf8(c.caption));
    EXPECT_EQ(widget->isEnabled(), c.enabled);
    // Matters most for the browse buttons: their caption is empty, so this name is all a screen
    // reader can announce.
    EXPECT_FALSE(widget->accessibleName().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Window, DesignedControls, ::testing::ValuesIn(kControls),
                         [](const ::testing::TestParamInfo<ControlCase>& info) {
                             return std::string(info.param.name);
                         });

// Compares both ways: each entry of the design table must exist in the window, and each control
// listed here must have a rectangle in that table. A control added to only one side is noticed.
TEST_F(WindowTest, TheDesignTableNamesEveryControl) {
    // control() wants a C string, so the name is copied first; the temporary lives until the
    // lookup has returned.
    for (const ControlDesign& design : controlDesigns())
        EXPECT_NE(control<QWidget>(std::string(design.name).c_str()), nullptr) << design.name;
    // An empty rectangle stands for a name that the design table does not give a place.
    for (const ControlCase& c : kControls) EXPECT_NE(designRect(c.name), TwipsRect{}) << c.name;
}

// The groups stand side by side without overlapping; the chart groups share a row under the dice
// bar, the encounters group fills the rest.
TEST_F(WindowTest, GroupsTileTheClientArea) {
    window->show();
    // All four frames have the client area as parent, so their rectangles share one coordinate
    // system and can be compared directly.
    const QRect dice = frame("fraDiceBar")->geometry();
    const QRect main = frame("fraMainChart")->geometry();
    const QRect secondary = frame("fraSecondary")->geometry();
    const QRect encounters = frame("fraEncounters")->geometry();
    // rect() starts at 0,0, which matches the coordinates of the frames inside it.
    const QRect client = window->findChild<QWidget*>(QStringLiteral("clientArea"))->rect();
    for (const QRect& group : {dice, main, secondary, encounters})
        EXPECT_TRUE(client.contains(group)) << group.x() << "," << group.y();
    // bottom() is the last row inside a QRect, top + height - 1. A frame at 0 with height 40 ends
    // at 39, so one starting at 40 passes and one starting at 39 fails.
    EXPECT_LT(dice.bottom(), main.top());
    EXPECT_EQ(main.top(), secondary.top());
    EXPECT_LT(main.right(), secondary.left());
    // The encounters group must clear the lower of the two chart groups, whichever that is.
    EXPECT_LT(std::max(main.bottom(), secondary.bottom()), encounters.top());
    EXPECT_EQ(secondary.right(), encounters.right());
    EXPECT_EQ(dice.right(), encounters.right());
}

// Inside each group no control leaves the frame's inner area (below its caption) or covers
// another, but for the hours label, whose left end lies under the hours box by design.
void expectControlsApart(QGroupBox* group) {
    // Direct children only: the line edit inside the hours box lies fully within its parent and
    // would otherwise count as covering it.
    const QList<QWidget*> controls = group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Leaves out a one pixel border on each side, and at the top the caption's height less 2. With
    // a font height of 16 the inner area starts at row 14.
    const QRect inner = group->rect().adjusted(1, group->fontMetrics().height() - 2, -1, -1);
    for (QWidget* a : controls) {
        const std::string name = a->objectName().toStdString();
        EXPECT_TRUE(inner.contains(a->geometry())) << name;
        for (QWidget* b : controls) {
            if (a == b) continue;
            // A set has no order, so the exception below holds whichever of the two comes first;
            // the loops visit each pair both ways round.
            const QSet<QString> pair{a->objectName(), b->objectName()};
            if (pair ==
                QSet<QString>{QStringLiteral("cmbMainHours"), QStringLiteral("lblMainHours")})
                continue;
            // Neighbours in the design may share a thin strip (a 255-twip row at 240 meets the
            // next at 480; a name box runs 45 twips under its folder button); more than 3 pixels
            // would hide part of a control.
            const QRect shared = a->geometry() & b->geometry();
            // One small dimension is enough: a shared strip of 50 by 2 passes, a patch of 4 by 4
            // fails. At 96 pixels to the inch a pixel is 15 twips, so the 45 twips above make
            // exactly 3.
            EXPECT_TRUE(shared.isEmpty() || shared.width() <= 3 || shared.height() <= 3)
                << name << " and " << b->objectName().toStdString();
        }
    }
}

TEST_F(WindowTest, ControlsStayInsideTheirGroupsAndApart) {
    window->show();
    // The smallest size, an odd amount more, and a much larger window, so that controls placed by
    // stretching are also checked away from the designed size.
    for (const int extra : {0, 31, 400}) {
        // Measured from the minimum each time, so the extras do not add up.
        window->resize(window->minimumSize() + QSize(extra, extra));
        for (const char* group : {"fraDiceBar", "fraMainChart", "fraSecondary", "fraEncounters"})
            expectControlsApart(frame(group));
    }
}

TEST_F(WindowTest, WindowHasTitleIconAndDesignedMinimum) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Olvar Encounters"));
    EXPECT_FALSE(window->windowIcon().isNull());
    // The designed client area under the menu bar.
    const QWidget* client = window->findChild<QWidget*>(QStringLiteral("clientArea"));
    EXPECT_EQ(window->minimumSize().width(), 313);
    // The menu bar comes on top of the designed client height. Its size hint is used because the
    // window has not been shown yet.
    EXPECT_EQ(window->minimumSize().height(), 313 + menuHeight());
    window->show();
    // The window opens at its minimum, so the client area has exactly the designed size once the
    // menu bar has taken its part.
    EXPECT_EQ(client->size(), QSize(313, 313));
}

// An arrow or a folder icon says little by itself, so these buttons need an accessible name in
// words and a tooltip as well.
TEST_F(WindowTest, SymbolButtonsSayWhatTheyDo) {
    const struct {
        const char* name;
        const char* accessible;
    } cases[] = {
        {"cmdDBOpen", "Open-ended roll"},
        {"cmdDBHiOpen", "High open-ended roll"},
        {"cmdDBLoOpen", "Low open-ended roll"},
        {"cmdMainBrowse", "Choose the main chart"},
        {"cmdSecSocialBrowse", "Choose the social/culture chart"},
        {"cmdSecVegBrowse", "Choose the vegetation chart"},
        {"cmdSecWaterBrowse", "Choose the water source chart"},
        {"cmdSecTerrainBrowse", "Choose the terrain chart"},
    };
    for (const auto& c : cases) {
        auto* button = control<QPushButton>(c.name);
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->accessibleName(), QString::fromLatin1(c.accessible)) << c.name;
        EXPECT_FALSE(button->toolTip().isEmpty()) << c.name;
    }
    // These five have an empty caption; without an icon they would be blank.
    for (const char* folder : {"cmdMainBrowse", "cmdSecSocialBrowse", "cmdSecVegBrowse",
                               "cmdSecWaterBrowse", "cmdSecTerrainBrowse"})
        EXPECT_FALSE(control<QPushButton>(folder)->icon().isNull()) << folder;
}

TEST_F(WindowTest, HoursBoxIsEditableWithItsList) {
    QComboBox* hours = combo("cmbMainHours");
    EXPECT_TRUE(hours->isEditable());
    ASSERT_EQ(hours->count(), 5);
    const int values[] = {1, 2, 4, 6, 8};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hours->itemText(i), QString::number(values[i]));
        // Each entry carries its number as data besides the text, and the two must agree.
        EXPECT_EQ(hours->itemData(i).toInt(), values[i]);
    }
    // The starting value is the third entry, not the first, so it has to be chosen explicitly when
    // the box is filled.
    EXPECT_EQ(window->hoursText(), "4");
}

TEST_F(WindowTest, SeasonListCannotBeTypedIntoAndCarriesSeasonNumbers) {
    QComboBox* seasons = combo("cmbSecWeather");
    EXPECT_FALSE(seasons->isEditable());
    ASSERT_EQ(seasons->count(), 4);
    const char* names[] = {"Spring", "Summer", "Autumn", "Winter"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(seasons->itemText(i), QString::fromLatin1(names[i]));
        // The data counts from 1 while the index counts from 0: Spring is 0 and 1, Winter is 3 and
        // 4.
        EXPECT_EQ(seasons->itemData(i).toInt(), i + 1);
        // Selecting the entry and asking the window checks the whole way from list to season, not
        // only the stored data.
        seasons->setCurrentIndex(i);
        EXPECT_EQ(seasonNumber(window->currentSeason()), i + 1);
    }
}

TEST_F(WindowTest, PartyStartsMoving) {
    EXPECT_TRUE(option("optMainStillMoving2")->isChecked());
    EXPECT_FALSE(window->isStill());
    // Set by code, not by a click: isStill() must follow the option's checked state however it
    // changed.
    option("optMainStillMoving1")->setChecked(true);
    EXPECT_TRUE(window->isStill());
}

TEST_F(WindowTest, NumberLabelsAreRightAlignedAndNamesLeftAligned) {
    // alignment() combines horizontal and vertical flags, so the wanted one is masked out instead
    // of comparing the whole value.
    EXPECT_TRUE(label("lblDBResult")->alignment() & Qt::AlignRight);
    EXPECT_TRUE(label("lblDBTotal")->alignment() & Qt::AlignRight);
    EXPECT_TRUE(label("lblMainHours")->alignment() & Qt::AlignRight);
    EXPECT_TRUE(label("lblMainChart")->alignment() & Qt::AlignLeft);
}

TEST_F(WindowTest, ValueLabelsAreWhiteBoxesWithABorder) {
    // The two dice numbers and the five chart names. The "hours" label is left out, being a
    // caption and not a box that shows a value.
    for (QLabel* label :
         {static_cast<QLabel*>(label("lblDBResult")), static_cast<QLabel*>(label("lblDBTotal")),
          label("lblMainChart"), label("lblSecSocial"), label("lblSecVeg"), label("lblSecWater"),
          label("lblSecTerrain")}) {
        // grab() paints the label into an image by itself, so the window need not be on the
        // screen.
        const QImage image = label->grab().toImage();
        const std::string name = label->objectName().toStdString();
        // Inside, away from the text at either end: white. The outermost pixel: the border.
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::white))
            << name;
        // The middle of the left edge and then of the top edge, both away from the corners. Any
        // colour but white counts as a border.
        EXPECT_NE(image.pixelColor(0, image.height() / 2), QColor(Qt::white)) << name;
        EXPECT_NE(image.pixelColor(image.width() / 2, 0), QColor(Qt::white)) << name;
    }
}

TEST_F(WindowTest, CaptionsFitTheirBoxes) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        // The browse buttons show only an icon, so there is no text to fit.
        if (button->text().isEmpty()) continue;
        // Measured with the mnemonic's & still in it, so a marked caption counts as slightly wider
        // than it is drawn.
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
        EXPECT_LE(textWidth + 4, button->width()) << button->objectName().toStdString();
        EXPECT_LE(button->fontMetrics().height(), button->height())
            << button->objectName().toStdString();
    }
    // The size hint covers the round indicator and its gap as well as the text, so no extra margin
    // is added here.
    for (QRadioButton* option : window->findChildren<QRadioButton*>())
        EXPECT_LE(option->sizeHint().width(), option->width());
    // Here the marker is removed before measuring. The texts are the starting ones, such as
    // "(none)"; the fit of longer chart names is not covered.
    for (QLabel* label : window->findChildren<QLabel*>())
        EXPECT_LE(label->fontMetrics().horizontalAdvance(withoutMnemonic(label->text())) + 4,
                  label->width())
            << label->objectName().toStdString();
}

}  // namespace
}  // namespace olvar::testing
