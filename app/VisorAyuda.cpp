/*
 * Shows local help pages in a separate window. Both public entry points remember the help file,
 * pass a file address to Abrir and bring the window forward. Clicked links also go through Abrir,
 * which either loads the page or writes a notice in its place; back and forward use the browser's
 * own history instead. Pages loaded with setSource feed that history, and the browser's signals
 * then update the buttons and title.
 */
#include "app/VisorAyuda.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

class QShowEvent;

namespace {

// padre owns the button and supplies the icon's style, so it must not be null.
QToolButton* Boton(QWidget* padre, const QString& nombre, const QString& texto, QStyle::StandardPixmap icono)
{
    auto* boton = new QToolButton(padre);
    boton->setObjectName(nombre);
    boton->setText(texto);
    boton->setIcon(padre->style()->standardIcon(icono));
    boton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    boton->setAutoRaise(true);
    return boton;
}

} // namespace

VisorAyuda::VisorAyuda(QWidget* padre)
    : QWidget(padre, Qt::Window)
    , navegador_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("VisorAyuda"));
    setWindowTitle(QStringLiteral("Ayuda de Quelmira"));
    resize(760, 620);

    atras_ = Boton(this, QStringLiteral("Atras"), QStringLiteral("Atrás"), QStyle::SP_ArrowBack);
    adelante_ = Boton(this, QStringLiteral("Adelante"), QStringLiteral("Adelante"), QStyle::SP_ArrowForward);
    auto* contenido = Boton(this, QStringLiteral("Contenido"), QStringLiteral("Contenido"), QStyle::SP_DirHomeIcon);
    // The browser starts without history and signals only later changes, so both buttons start
    // disabled here.
    atras_->setEnabled(false);
    adelante_->setEnabled(false);

    navegador_->setObjectName(QStringLiteral("Navegador"));
    // Without this the browser would follow a clicked link itself, skipping the checks in Abrir.
    navegador_->setOpenLinks(false);
    connect(navegador_, &QTextBrowser::anchorClicked, this, &VisorAyuda::Abrir);
    connect(navegador_, &QTextBrowser::backwardAvailable, atras_, &QWidget::setEnabled);
    connect(navegador_, &QTextBrowser::forwardAvailable, adelante_, &QWidget::setEnabled);
    connect(navegador_, &QTextBrowser::sourceChanged, this, [this] {
        setWindowTitle(navegador_->documentTitle().isEmpty() ? QStringLiteral("Ayuda de Quelmira")
                                                             : navegador_->documentTitle());
    });
    connect(atras_, &QToolButton::clicked, navegador_, &QTextBrowser::backward);
    connect(adelante_, &QToolButton::clicked, navegador_, &QTextBrowser::forward);
    // archivo_ is read at the click, so the button follows the latest help file.
    connect(contenido, &QToolButton::clicked, this, [this] { MostrarContenido(archivo_); });

    auto* botones = new QHBoxLayout;
    botones->addWidget(atras_);
    botones->addWidget(adelante_);
    botones->addWidget(contenido);
    botones->addStretch();
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(botones);
    disposicion->addWidget(navegador_);
}

void VisorAyuda::MostrarContenido(const QString& archivo)
{
    archivo_ = archivo;
    Abrir(QUrl::fromLocalFile(archivo));
    show();
    raise();
    activateWindow();
}

void VisorAyuda::MostrarPagina(const QString& archivo, const QString& pagina)
{
    archivo_ = archivo;
    // With archivo "/ayuda/indice.html" and pagina "avl.html", this opens "/ayuda/avl.html".
    Abrir(QUrl::fromLocalFile(QFileInfo(archivo).absoluteDir().filePath(pagina)));
    show();
    raise();
    activateWindow();
}

void VisorAyuda::SeguirVentanaModal()
{
    QWindow* propia = windowHandle();
    if (!propia)
        return; // made when first shown, and showEvent follows then
    QWidget* modal = QApplication::activeModalWidget();
    // Null when nothing is modal or the viewer itself is, which clears any earlier transient
    // parent.
    QWindow* duena = modal && modal != this ? modal->window()->windowHandle() : nullptr;
    if (propia->transientParent() != duena)
        propia->setTransientParent(duena);
}

void VisorAyuda::showEvent(QShowEvent* evento)
{
    // Qt sends this event just before the window appears, when its handle exists.
    SeguirVentanaModal();
    QWidget::showEvent(evento);
}

void VisorAyuda::Abrir(const QUrl& direccion)
{
    if (!direccion.isLocalFile() && !direccion.isRelative()) {
        navegador_->setHtml(QStringLiteral("<h2>Enlace externo</h2><p>La ayuda sólo muestra sus propias páginas.</p>"));
        return;
    }
    // On "avl.html", the link "#giros" resolves to "avl.html#giros": toLocalFile drops the
    // fragment for the file check, while completa keeps it so the browser can scroll there.
    const QUrl completa = direccion.isRelative() ? navegador_->source().resolved(direccion) : direccion;
    const QFileInfo archivo(completa.toLocalFile());
    if (!archivo.isFile() || !archivo.isReadable()) {
        // The path is escaped because it goes into HTML, where a "<" in a name would start a tag.
        navegador_->setHtml(
            QStringLiteral("<h2>No se puede mostrar la ayuda</h2><p>No se encontró o no se pudo leer el archivo:</p>"
                           "<p><tt>%1</tt></p>")
                .arg(archivo.filePath().toHtmlEscaped()));
        return;
    }
    // The explicit type keeps Qt from guessing the format by file name.
    navegador_->setSource(completa, QTextDocument::HtmlResource);
}
