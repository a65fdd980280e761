/*
 * Creates the window's controls in four framed groups. Small helpers share the work: a control is
 * placed by looking its name up in the design and given its accessible name, and the more
 * specialised helpers add a tooltip, a symbol, an icon or a border on top. The frames come first
 * because they are the parents of what goes inside them. The initial choices and disabled buttons
 * set here hold until the window's other methods or the user change them.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "charts/chart_names.h"
#include "output/result_document.h"
#include "view/result_view.h"
#include "window/control_geometry.h"
#include "window/folder_icon.h"
#include "window/frm_encounters.h"
#include "window/pixel_rect.h"
#include "window/pressable_label.h"

namespace olvar {

namespace {

// The body font of the controls, small enough for every caption to fit its designed box; the
// symbol captions and the +, - and % buttons are a little larger, as designed.
constexpr double kControlPointSize = 7.5;
constexpr double kLargeCaptionPointSize = 9.75;
constexpr double kArrowPointSize = 9.0;
// The side of the folder picture; folderIcon also draws one of twice this, 26 pixels, for screens
// of device pixel ratio 2.
constexpr int kFolderIconPixels = 13;

// The name is both the object name and the key to the designed rectangle, so it must be spelt as
// designRect knows it. The rectangle is relative to the parent, which for a control in a group is
// the frame.
void place(QWidget* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(pixelRect(designRect(name)));
}

// Returns the control with its own type, so that a caller can create, name and store it in one
// expression.
template <class Control>
Control* named(Control* control, const char* name, const QString& accessibleName) {
    place(control, name);
    control->setAccessibleName(accessibleName);
    return control;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption) {
    return named(new QGroupBox(caption, parent), name, caption);
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& accessibleName) {
    auto* control = named(new QPushButton(caption, parent), name, accessibleName);
    control->setToolTip(accessibleName);
    // In a dialog, an auto-default button takes over the default role when it gets the focus.
    // Turning that off leaves the role to Generate, which claims it in createEncounters.
    control->setAutoDefault(false);
    return control;
}

// Changes the size on a copy of the control's present font, so the family and weight it inherits
// stay as they are.
void setPointSize(QWidget* control, double points) {
    QFont font = control->font();
    font.setPointSizeF(points);
    control->setFont(font);
}

// A button showing a symbol instead of a word: the tooltip and the accessible name say what it
// does.
QPushButton* symbolButton(QWidget* parent, const char* name, const QString& symbol,
                          const QString& accessibleName) {
    QPushButton* control = button(parent, name, symbol, accessibleName);
    setPointSize(control, kArrowPointSize);
    return control;
}

QPushButton* folderButton(QWidget* parent, const char* name, const QString& accessibleName) {
    QPushButton* control = button(parent, name, QString(), accessibleName);
    control->setIcon(folderIcon(kFolderIconPixels));
    // Shows the picture at the size it was drawn for; without this the style's own icon size would
    // decide.
    control->setIconSize(QSize(kFolderIconPixels, kFolderIconPixels));
    return control;
}

// A white box with a thin border, for a number or a chart name.
template <class Label>
Label* valueLabel(QWidget* parent, const char* name, const QString& caption,
                  const QString& accessibleName, Qt::Alignment alignment) {
    auto* label = named(new Label(caption, parent), name, accessibleName);
    // Both colours are fixed, so the text stays black on white under a dark palette too.
    label->setStyleSheet(QStringLiteral(
        "background-color: white; color: black; border: 1px solid #7a7a7a; padding: 0 2px;"));
    // Callers give only the horizontal side; the vertical centring is added here.
    label->setAlignment(alignment | Qt::AlignVCenter);
    // Left to detect the format itself, the label could take a chart name containing tags for rich
    // text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

// Qt's default Tab order follows the order of creation, so moving a line in the methods called
// here can change how the keyboard walks through the window.
void frmEncounters::createControls() {
    // Set on the window, the size is inherited by the controls inside it; setPointSize overrides
    // it for the larger captions.
    setFont([this] {
        // The local variable hides the member function of the same name, hence the this->.
        QFont font = this->font();
        font.setPointSizeF(kControlPointSize);
        return font;
    }());
    fraDiceBar = frame(this, "fraDiceBar", tr("Olvar Dice"));
    fraMainChart = frame(this, "fraMainChart", tr("Main Chart"));
    fraSecondary = frame(this, "fraSecondary", tr("Secondary Charts"));
    fraEncounters = frame(this, "fraEncounters", tr("Encounters"));
    createDiceBar();
    createMainChart();
    createSecondary();
    createEncounters();
}

void frmEncounters::createDiceBar() {
    QWidget* f = fraDiceBar;
    lblDBResult = valueLabel<PressableLabel>(f, "lblDBResult", QStringLiteral("0"),
                                             tr("Dice result"), Qt::AlignRight);
    lblDBTotal = valueLabel<PressableLabel>(f, "lblDBTotal", QStringLiteral("0"), tr("Dice total"),
                                            Qt::AlignRight);
    // The escapes in the three open-ended buttons are arrows: up-down here, up for the high roll
    // and down for the low one.
    cmdDBOpen = symbolButton(f, "cmdDBOpen", QStringLiteral("\u2195"), tr("Open-ended roll"));
    cmdDBClear = button(f, "cmdDBClear", QStringLiteral("C"), tr("Clear the total"));
    cmdDBHiOpen =
        symbolButton(f, "cmdDBHiOpen", QStringLiteral("\u2191"), tr("High open-ended roll"));
    cmdDBPlus = button(f, "cmdDBPlus", QStringLiteral("+"), tr("Add a bonus"));
    setPointSize(cmdDBPlus, kLargeCaptionPointSize);
    cmdDBLoOpen =
        symbolButton(f, "cmdDBLoOpen", QStringLiteral("\u2193"), tr("Low open-ended roll"));
    cmdDBMinus = button(f, "cmdDBMinus", QStringLiteral("-"), tr("Subtract a penalty"));
    setPointSize(cmdDBMinus, kLargeCaptionPointSize);
    cmdDBd4 = button(f, "cmdDBd4", QStringLiteral("4"), tr("Roll a four-sided die"));
    cmdDBd12 = button(f, "cmdDBd12", QStringLiteral("12"), tr("Roll a twelve-sided die"));
    cmdDBd6 = button(f, "cmdDBd6", QStringLiteral("6"), tr("Roll a six-sided die"));
    cmdDBd20 = button(f, "cmdDBd20", QStringLiteral("20"), tr("Roll a twenty-sided die"));
    cmdDBd8 = button(f, "cmdDBd8", QStringLiteral("8"), tr("Roll an eight-sided die"));
    cmdDBd30 = button(f, "cmdDBd30", QStringLiteral("30"), tr("Roll a thirty-sided die"));
    cmdDBd10 = button(f, "cmdDBd10", QStringLiteral("10"), tr("Roll a ten-sided die"));
    cmdDBPercent = button(f, "cmdDBPercent", QStringLiteral("%"), tr("Roll percentile dice"));
    setPointSize(cmdDBPercent, kLargeCaptionPointSize);
    cmdDBdX = button(f, "cmdDBdX", QStringLiteral("dX"), tr("Roll a die of any size"));
    cmdDBXdY = button(f, "cmdDBXdY", QStringLiteral("XdY"), tr("Roll several dice of any size"));
}

void frmEncounters::createMainChart() {
    QWidget* f = fraMainChart;
    lblMainChart = valueLabel<QLabel>(f, "lblMainChart", QStringLiteral("(none)"), tr("Main chart"),
                                      Qt::AlignLeft);
    cmdMainBrowse = folderButton(f, "cmdMainBrowse", tr("Choose the main chart"));
    optMainStillMoving1 =
        named(new QRadioButton(tr("Still"), f), "optMainStillMoving1", tr("Party is still"));
    optMainStillMoving2 =
        named(new QRadioButton(tr("Moving"), f), "optMainStillMoving2", tr("Party is moving"));
    // Radio buttons with the same parent exclude one another, so checking Moving keeps Still
    // unchecked, and Still is the one button isStill reads.
    optMainStillMoving2->setChecked(true);

    cmbMainHours = named(new QComboBox(f), "cmbMainHours", tr("Hours"));
    // Only an editable box has a line edit. Before this call lineEdit() returns null, so the
    // accessible name given to it below depends on this line.
    cmbMainHours->setEditable(true);
    // Typing a number of hours does not add it to the list.
    cmbMainHours->setInsertPolicy(QComboBox::NoInsert);
    for (const int hours : {1, 2, 4, 6, 8}) cmbMainHours->addItem(QString::number(hours), hours);
    // The search goes by item data: 4 is the third entry, so index 2 is selected, matching the
    // hours suggested for Moving. A number missing from the list would give -1 and leave nothing
    // selected.
    cmbMainHours->setCurrentIndex(cmbMainHours->findData(4));
    // In an editable box the typing happens in the inner line edit, so that needs the name as
    // well.
    cmbMainHours->lineEdit()->setAccessibleName(tr("Hours"));

    lblMainHours = named(new QLabel(tr("hours"), f), "lblMainHours", tr("hours"));
    // Aligned to the right, the word keeps away from the end that the box covers.
    lblMainHours->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The hours box overlaps the label's left end by design; the box stays on top.
    lblMainHours->stackUnder(cmbMainHours);
}

void frmEncounters::createSecondary() {
    QWidget* f = fraSecondary;
    const auto nameLabel = [f](const char* name, const QString& accessibleName) {
        return valueLabel<QLabel>(f, name, QStringLiteral("(none)"), accessibleName, Qt::AlignLeft);
    };
    cmdSecSocial = button(f, "cmdSecSocial", tr("Social"), tr("Roll on the social/culture chart"));
    lblSecSocial = nameLabel("lblSecSocial", tr("Social/culture chart"));
    cmdSecSocialBrowse =
        folderButton(f, "cmdSecSocialBrowse", tr("Choose the social/culture chart"));
    cmdSecVeg = button(f, "cmdSecVeg", tr("Veg"), tr("Roll on the vegetation chart"));
    lblSecVeg = nameLabel("lblSecVeg", tr("Vegetation chart"));
    cmdSecVegBrowse = folderButton(f, "cmdSecVegBrowse", tr("Choose the vegetation chart"));
    cmdSecWater = button(f, "cmdSecWater", tr("Water"), tr("Roll on the water source chart"));
    lblSecWater = nameLabel("lblSecWater", tr("Water source chart"));
    cmdSecWaterBrowse = folderButton(f, "cmdSecWaterBrowse", tr("Choose the water source chart"));
    cmdSecTerrain = button(f, "cmdSecTerrain", tr("Terrain"), tr("Roll on the terrain chart"));
    lblSecTerrain = nameLabel("lblSecTerrain", tr("Terrain chart"));
    cmdSecTerrainBrowse = folderButton(f, "cmdSecTerrainBrowse", tr("Choose the terrain chart"));
    cmdSecWeather = button(f, "cmdSecWeather", tr("Weather"), tr("Roll the weather"));

    // Each item carries its season's number as data, and currentSeason reads that number rather
    // than the text shown.
    cmbSecWeather = named(new QComboBox(f), "cmbSecWeather", tr("Season"));
    for (const Season season : kSeasons)
        cmbSecWeather->addItem(QString::fromStdString(seasonName(season)), seasonNumber(season));
    cmbSecWeather->setCurrentIndex(0);

    // No chart is loaded yet, so these start disabled until EnableDisableButtons finds otherwise.
    // Weather is left out both here and there, and so stays enabled.
    for (QPushButton* roll : {cmdSecSocial, cmdSecVeg, cmdSecWater, cmdSecTerrain})
        roll->setEnabled(false);
}

void frmEncounters::createEncounters() {
    QWidget* f = fraEncounters;
    cmdEGenerate = button(f, "cmdEGenerate", tr("Generate"), tr("Generate encounters"));
    // Qt clicks a default button on Enter only inside a QDialog. This window is a plain QWidget,
    // so the key itself has to come from installDefaultKeys.
    cmdEGenerate->setDefault(true);
    cmdECopy = button(f, "cmdECopy", tr("Copy"), tr("Copy the result"));
    cmdEPrint = button(f, "cmdEPrint", tr("Print"), tr("Print the result"));
    cmdESave = button(f, "cmdESave", tr("Save"), tr("Save the result"));
    cmdEClear = button(f, "cmdEClear", tr("Clear"), tr("Clear the result"));
    for (QPushButton* control : {cmdEGenerate, cmdECopy, cmdEPrint, cmdESave, cmdEClear})
        control->setEnabled(false);

    rtbEncounters = named(new ResultView(f), "rtbEncounters", tr("Encounter results"));
    // Set directly rather than through showBody, so the buttons keep the disabled state just given
    // until EnableDisableButtons next runs.
    rtbEncounters->setRtf(resultDocument(kNoEncountersGenerated));
}

}  // namespace olvar
