#include <gtest/gtest.h>

#include <string>

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "view/result_view.h"
#include "window/control_geometry.h"
#include "window/pressable_label.h"
#include "window_fixture.h"

namespace olvar::testing {
namespace {

enum class Kind { Frame, Button, Label, Option, Combo, View };

struct ControlCase {
    const char* name;
    Kind kind;
    const char* parent;  // the frame, or "" for the client area
    const char* caption;
    int left, top, width, height;  // twips
    bool enabled;
};

// The designed window: every control with its caption, place and initial state.
const ControlCase kControls[] = {
    {"fraDiceBar", Kind::Frame, "", "Olvar Dice", 0, 0, 4695, 855, true},
    {"fraMainChart", Kind::Frame, "", "Main Chart", 0, 915, 1935, 1575, true},
    {"fraSecondary", Kind::Frame, "", "Secondary Charts", 2040, 915, 2655, 1575, true},
    {"fraEncounters", Kind::Frame, "", "Encounters", 0, 2520, 4695, 2175, true},
    {"lblDBResult", Kind::Label, "fraDiceBar", "0", 120, 240, 735, 255, true},
    {"lblDBTotal", Kind::Label, "fraDiceBar", "0", 120, 480, 735, 255, true},
    {"cmdDBOpen", Kind::Button, "fraDiceBar", "\u2195", 960, 240, 495, 255, true},
    {"cmdDBClear", Kind::Button, "fraDiceBar", "C", 960, 480, 495, 255, true},
    {"cmdDBHiOpen", Kind::Button, "fraDiceBar", "\u2191", 1560, 240, 375, 255, true},
    {"cmdDBPlus", Kind::Button, "fraDiceBar", "+", 1560, 480, 375, 255, true},
    {"cmdDBLoOpen", Kind::Button, "fraDiceBar", "\u2193", 1920, 240, 375, 255, true},
    {"cmdDBMinus", Kind::Button, "fraDiceBar", "-", 1920, 480, 375, 255, true},
    {"cmdDBd4", Kind::Button, "fraDiceBar", "4", 2400, 240, 375, 255, true},
    {"cmdDBd12", Kind::Button, "fraDiceBar", "12", 2400, 480, 375, 255, true},
    {"cmdDBd6", Kind::Button, "fraDiceBar", "6", 2760, 240, 375, 255, true},
    {"cmdDBd20", Kind::Button, "fraDiceBar", "20", 2760, 480, 375, 255, true},
    {"cmdDBd8", Kind::Button, "fraDiceBar", "8", 3120, 240, 375, 255, true},
    {"cmdDBd30", Kind::Button, "fraDiceBar", "30", 3120, 480, 375, 255, true},
    {"cmdDBd10", Kind::Button, "fraDiceBar", "10", 3480, 240, 375, 255, true},
    {"cmdDBPercent", Kind::Button, "fraDiceBar", "%", 3480, 480, 375, 255, true},
    {"cmdDBdX", Kind::Button, "fraDiceBar", "dX", 3960, 240, 615, 255, true},
    {"cmdDBXdY", Kind::Button, "fraDiceBar", "XdY", 3960, 480, 615, 255, true},
    {"lblMainChart", Kind::Label, "fraMainChart", "(none)", 120, 240, 1485, 255, true},
    {"cmdMainBrowse", Kind::Button, "fraMainChart", "", 1560, 240, 255, 255, true},
    {"optMainStillMoving1", Kind::Option, "fraMainChart", "Still", 120, 555, 1695, 255, true},
    {"optMainStillMoving2", Kind::Option, "fraMainChart", "Moving", 120, 780, 1695, 255, true},
    {"cmbMainHours", Kind::Combo, "fraMainChart", "4", 120, 1080, 1275, 315, true},
    {"lblMainHours", Kind::Label, "fraMainChart", "hours", 1320, 1110, 495, 255, true},
    {"cmdSecSocial", Kind::Button, "fraSecondary", "Social", 120, 240, 855, 255, false},
    {"lblSecSocial", Kind::Label, "fraSecondary", "(none)", 1080, 240, 1245, 255, true},
    {"cmdSecSocialBrowse", Kind::Button, "fraSecondary", "", 2280, 240, 255, 255, true},
    {"cmdSecVeg", Kind::Button, "fraSecondary", "Veg", 120, 480, 855, 255, false},
    {"lblSecVeg", Kind::Label, "fraSecondary", "(none)", 1080, 480, 1245, 255, true},
    {"cmdSecVegBrowse", Kind::Button, "fraSecondary", "", 2280, 480, 255, 255, true},
    {"cmdSecWater", Kind::Button, "fraSecondary", "Water", 120, 720, 855, 255, false},
    {"lblSecWater", Kind::Label, "fraSecondary", "(none)", 1080, 720, 1245, 255, true},
    {"cmdSecWaterBrowse", Kind::Button, "fraSecondary", "", 2280, 720, 255, 255, true},
    {"cmdSecTerrain", Kind::Button, "fraSecondary", "Terrain", 120, 960, 855, 255, false},
    {"lblSecTerrain", Kind::Label, "fraSecondary", "(none)", 1080, 960, 1245, 255, true},
    {"cmdSecTerrainBrowse", Kind::Button, "fraSecondary", "", 2280, 960, 255, 255, true},
    {"cmdSecWeather", Kind::Button, "fraSecondary", "Weather", 120, 1200, 855, 255, true},
    {"cmbSecWeather", Kind::Combo, "fraSecondary", "Spring", 1080, 1200, 1485, 315, true},
    {"cmdEGenerate", Kind::Button, "fraEncounters", "Generate", 120, 240, 1455, 255, false},
    {"cmdECopy", Kind::Button, "fraEncounters", "Copy", 1800, 240, 615, 255, false},
    {"cmdEPrint", Kind::Button, "fraEncounters", "Print", 2520, 240, 615, 255, false},
    {"cmdESave", Kind::Button, "fraEncounters", "Save", 3240, 240, 615, 255, false},
    {"cmdEClear", Kind::Button, "fraEncounters", "Clear", 3960, 240, 615, 255, false},
    {"rtbEncounters", Kind::View, "fraEncounters", "No encounters generated.", 120, 600, 4455, 1455,
     true},
};

QString captionOf(QWidget* widget, Kind kind) {
    switch (kind) {
        case Kind::Frame:
            return qobject_cast<QGroupBox*>(widget)->title();
        case Kind::Button:
            return qobject_cast<QPushButton*>(widget)->text();
        case Kind::Label:
            return qobject_cast<QLabel*>(widget)->text();
        case Kind::Option:
            return qobject_cast<QRadioButton*>(widget)->text();
        case Kind::Combo:
            return qobject_cast<QComboBox*>(widget)->currentText();
        case Kind::View:
            return QString::fromStdString(qobject_cast<ResultView*>(widget)->plainText());
    }
    return {};
}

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

class DesignedControls : public WindowTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(DesignedControls, StandAsDesigned) {
    const ControlCase& c = GetParam();
    auto* widget = control<QWidget>(c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(hasKind(widget, c.kind));
    const QString parentName = QString::fromLatin1(c.parent);
    EXPECT_EQ(widget->parentWidget()->objectName(),
              parentName.isEmpty() ? QStringLiteral("frmEncounters") : parentName);
    EXPECT_EQ(captionOf(widget, c.kind), QString::fromUtf8(c.caption));
    // Every designed value is a whole number of 15-twip pixels.
    EXPECT_EQ(widget->geometry(), QRect(c.left / 15, c.top / 15, c.width / 15, c.height / 15));
    EXPECT_EQ(widget->isEnabled(), c.enabled);
    EXPECT_FALSE(widget->accessibleName().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Window, DesignedControls, ::testing::ValuesIn(kControls),
                         [](const ::testing::TestParamInfo<ControlCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(WindowTest, TheDesignTableNamesEveryControl) {
    for (const ControlDesign& design : controlDesigns())
        EXPECT_NE(control<QWidget>(std::string(design.name).c_str()), nullptr) << design.name;
    EXPECT_EQ(controlDesigns().size(), std::size(kControls));
}

TEST_F(WindowTest, WindowHasTitleIconAndDesignedMinimum) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Olvar Encounters"));
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->minimumSize(), QSize(313, 313));
    EXPECT_EQ(window->size(), QSize(313, 313));
}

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
    for (const char* folder : {"cmdMainBrowse", "cmdSecSocialBrowse", "cmdSecVegBrowse",
                               "cmdSecWaterBrowse", "cmdSecTerrainBrowse"})
        EXPECT_FALSE(control<QPushButton>(folder)->icon().isNull()) << folder;
}

TEST_F(WindowTest, HoursBoxIsEditableWithItsList) {
    QComboBox* hours = window->cmbMainHours;
    EXPECT_TRUE(hours->isEditable());
    ASSERT_EQ(hours->count(), 5);
    const int values[] = {1, 2, 4, 6, 8};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hours->itemText(i), QString::number(values[i]));
        EXPECT_EQ(hours->itemData(i).toInt(), values[i]);
    }
    EXPECT_EQ(window->hoursText(), "4");
}

TEST_F(WindowTest, SeasonListCannotBeTypedIntoAndCarriesSeasonNumbers) {
    QComboBox* seasons = window->cmbSecWeather;
    EXPECT_FALSE(seasons->isEditable());
    ASSERT_EQ(seasons->count(), 4);
    const char* names[] = {"Spring", "Summer", "Autumn", "Winter"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(seasons->itemText(i), QString::fromLatin1(names[i]));
        EXPECT_EQ(seasons->itemData(i).toInt(), i + 1);
        seasons->setCurrentIndex(i);
        EXPECT_EQ(seasonNumber(window->currentSeason()), i + 1);
    }
}

TEST_F(WindowTest, PartyStartsMoving) {
    EXPECT_TRUE(window->optMainStillMoving2->isChecked());
    EXPECT_FALSE(window->isStill());
    window->optMainStillMoving1->setChecked(true);
    EXPECT_TRUE(window->isStill());
}

TEST_F(WindowTest, NumberLabelsAreRightAlignedAndNamesLeftAligned) {
    EXPECT_TRUE(window->lblDBResult->alignment() & Qt::AlignRight);
    EXPECT_TRUE(window->lblDBTotal->alignment() & Qt::AlignRight);
    EXPECT_TRUE(window->lblMainHours->alignment() & Qt::AlignRight);
    EXPECT_TRUE(window->lblMainChart->alignment() & Qt::AlignLeft);
}

TEST_F(WindowTest, ValueLabelsAreWhiteBoxesWithABorder) {
    for (QLabel* label :
         {static_cast<QLabel*>(window->lblDBResult), static_cast<QLabel*>(window->lblDBTotal),
          window->lblMainChart, window->lblSecSocial, window->lblSecVeg, window->lblSecWater,
          window->lblSecTerrain}) {
        const QImage image = label->grab().toImage();
        const std::string name = label->objectName().toStdString();
        // Inside, away from the text at either end: white. The outermost pixel: the border.
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::white))
            << name;
        EXPECT_NE(image.pixelColor(0, image.height() / 2), QColor(Qt::white)) << name;
        EXPECT_NE(image.pixelColor(image.width() / 2, 0), QColor(Qt::white)) << name;
    }
}

TEST_F(WindowTest, CaptionsFitTheirBoxes) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text().isEmpty()) continue;
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
        EXPECT_LE(textWidth + 4, button->width()) << button->objectName().toStdString();
        EXPECT_LE(button->fontMetrics().height(), button->height())
            << button->objectName().toStdString();
    }
    for (QRadioButton* option : window->findChildren<QRadioButton*>())
        EXPECT_LE(option->sizeHint().width(), option->width());
    for (QLabel* label : window->findChildren<QLabel*>())
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()) + 4, label->width())
            << label->objectName().toStdString();
}

}  // namespace
}  // namespace olvar::testing
