/*
 * Lets the user choose where a background picture comes from (an image file, the clipboard or a
 * screen capture) and whether it is scaled to fit or stretched. A caller may preset the choices
 * with setSource and setStretched, runs exec, and after OK calls loadImage, which fetches the
 * picture from the checked source. The fetch goes through the ChartServices copy: the prompter for
 * error boxes, the file chooser, the capture service and the remembered image folder. The
 * Screenshot choice is disabled, and a hint is shown, when there is no capture service or
 * ScreenCaptureFrame reports no screen access.
 */
#include "chart/backgrounddialog.h"

#include "chart/screencaptureframe.h"
#include "entry/prompter.h"
#include "main/filechooser.h"
#include "main/pathtext.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace caldera {

namespace {

// The picture files of the Part, and the ones a Linux desktop adds.
const QString kImageFilter = QStringLiteral(
    "Pictures (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png;*.gif)|*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.png;*.gif|"
    "All files (*.*)|*.*");

// Creates a radio button owned by parent and gives it an object name. The caller places it in a
// layout.
QRadioButton* radio(const QString& text, const QString& name, QWidget* parent)
{
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(name);
    return r;
}

} // namespace

BackgroundDialog::BackgroundDialog(ChartServices services, QWidget* parent) : QDialog(parent), m_services(services)
{
    setObjectName(QStringLiteral("ImgLdDlg"));
    setWindowTitle(QStringLiteral("Select Background "));
    auto* from = new QGroupBox(QStringLiteral("Load From:"), this);
    from->setObjectName(QStringLiteral("LdFrmBx"));
    auto* fl = new QVBoxLayout(from);
    m_file = radio(QStringLiteral("Image File"), QStringLiteral("ImgFlRdBtn"), from);
    m_clipboard = radio(QStringLiteral("Clipboard"), QStringLiteral("ClpbrdRdBtn"), from);
    m_screen = radio(QStringLiteral("Screenshot"), QStringLiteral("ScrnRdBtn"), from);
    fl->addWidget(m_file);
    fl->addWidget(m_clipboard);
    fl->addWidget(m_screen);
    // File is checked by default, so one source is always selected even when Screenshot is
    // disabled.
    m_file->setChecked(true);
    if (!m_services.capture || !ScreenCaptureFrame::available()) {
        m_screen->setEnabled(false);
        const QString hint = QStringLiteral("This display does not let programs read the screen: take a "
                                            "screenshot with the desktop's tool and use Clipboard.");
        m_screen->setToolTip(hint);
        // The hint is also shown as a greyed, word-wrapped label, so the user sees it without
        // hovering over the disabled button.
        auto* note = new QLabel(hint, from);
        note->setObjectName(QStringLiteral("ScrnHntLbl"));
        note->setWordWrap(true);
        note->setEnabled(false);
        fl->addWidget(note);
    }

    auto* mode = new QGroupBox(QStringLiteral("Scale Mode"), this);
    mode->setObjectName(QStringLiteral("SclMdBx"));
    auto* ml = new QVBoxLayout(mode);
    m_optimal = radio(QStringLiteral("Optimal Scaled"), QStringLiteral("OptSclRdBtn"), mode);
    m_stretch = radio(QStringLiteral("Stretched"), QStringLiteral("StrchRdBtn"), mode);
    ml->addWidget(m_optimal);
    ml->addWidget(m_stretch);
    // Optimal Scaled is the default; stretched() reports only whether Stretched is checked.
    m_optimal->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(from);
    layout->addWidget(mode);
    layout->addWidget(buttons);
}

void BackgroundDialog::setSource(Source s)
{
    // Any value other than File or Clipboard selects the screen button.
    QRadioButton* b = s == Source::File ? m_file : (s == Source::Clipboard ? m_clipboard : m_screen);
    // A request for a disabled source is ignored, and the current choice (File by default) stays
    // checked.
    if (b->isEnabled())
        b->setChecked(true);
}

void BackgroundDialog::setStretched(bool stretched) { (stretched ? m_stretch : m_optimal)->setChecked(true); }
bool BackgroundDialog::stretched() const { return m_stretch->isChecked(); }

QImage BackgroundDialog::loadImage()
{
    // The prompter is dereferenced without a check, so the services must carry one before
    // loadImage is called.
    Prompter& prompter = *m_services.prompter;
    if (m_clipboard->isChecked()) {
        // The clipboard is read when loadImage runs, after OK, not when the dialog opened.
        const QImage image = QGuiApplication::clipboard()->image();
        if (image.isNull())
            prompter.error("The clipboard holds no picture.");
        return image;
    }
    if (m_screen->isChecked())
        return m_services.capture ? m_services.capture->capture() : QImage();

    // The remembered folder, when the services carry one, is the chooser's starting folder;
    // otherwise the chooser gets an empty folder.
    const QString folder = m_services.imageCatalog ? PathText(*m_services.imageCatalog) : QString();
    const QStringList files =
        m_services.chooser->openFiles(QStringLiteral("Load Figure as Background"), kImageFilter, folder, false);
    // An empty list means the user cancelled the chooser: a null image is returned without an
    // error box.
    if (files.isEmpty())
        return QImage();
    // Only the first chosen path is used.
    const QString path = files.front();
    // The folder is remembered before the file is read, so it is kept even when the picture turns
    // out to be unreadable.
    if (m_services.imageCatalog)
        *m_services.imageCatalog = PathBytes(QFileInfo(path).absolutePath());
    // A QImageReader is used so that errorString can say why a read failed.
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        prompter.error(QStringLiteral("The picture %1 cannot be read: %2")
                           .arg(QFileInfo(path).fileName(), reader.errorString())
                           .toLocal8Bit()
                           .toStdString());
    return image;
}

} // namespace caldera
