/*
 * A repeating timer polls for the active modal widget, and each newly found box takes the oldest
 * entry of a queue of expectations, whose stored function checks the box and answers it. This
 * works because a modal box runs its own event loop, in which the timer goes on firing while the
 * command that opened the box is still blocked. Expectations must therefore be queued before the
 * command is triggered. Mismatches are gathered as text instead of stopping the run, and the
 * report joins them with the expectations left over and the boxes seen.
 */
#include "Dialogos.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

Dialogos::Dialogos()
{
    // Often enough that a command's boxes cost it next to nothing.
    reloj_.setInterval(1);
    connect(&reloj_, &QTimer::timeout, this, &Dialogos::Revisar);
    reloj_.start();
}

QInputDialog* Dialogos::Entrada(QWidget* widget, const Esperado& e)
{
    auto* entrada = qobject_cast<QInputDialog*>(widget);
    if (!entrada) {
        Fallo(QStringLiteral("'%1' is not an input box").arg(e.Titulo));
        return nullptr;
    }
    // A wrong prompt is only written down: the box is still returned, so the caller goes on to
    // answer it.
    if (entrada->labelText() != e.Texto)
        Fallo(QStringLiteral("prompt '%1', expected '%2'").arg(entrada->labelText(), e.Texto));
    return entrada;
}

void Dialogos::Escribir(const QString& titulo, const QString& indicacion, const QString& texto)
{
    // The function runs later, from Revisar, so it holds its own copy of texto.
    esperados_.push_back({titulo, indicacion, [this, texto](QWidget* caja, Esperado& e) {
                              QInputDialog* entrada = Entrada(caja, e);
                              if (!entrada)
                                  return;
                              // Checked before setTextValue, which would overwrite whatever the
                              // box started with.
                              if (!entrada->textValue().isEmpty())
                                  Fallo(QStringLiteral("the input box did not start empty"));
                              entrada->setTextValue(texto);
                              entrada->accept();
                          }});
}

void Dialogos::Cancelar(const QString& titulo, const QString& indicacion)
{
    esperados_.push_back({titulo, indicacion, [this](QWidget* caja, Esperado& e) {
                              if (QInputDialog* entrada = Entrada(caja, e))
                                  entrada->reject();
                          }});
}

namespace {

QMessageBox* Caja(QWidget* widget)
{
    return qobject_cast<QMessageBox*>(widget);
}

} // namespace

// The icon travels as an int because the header only forward-declares QMessageBox and so cannot
// name its Icon enum. clase and otroIcono serve only to word the failures.
QMessageBox* Dialogos::Mensaje(QWidget* widget, const Esperado& e, const QString& clase, int icono,
                               const QString& otroIcono)
{
    QMessageBox* caja = Caja(widget);
    if (!caja) {
        Fallo(QStringLiteral("'%1' is not a message box").arg(e.Titulo));
        // Answered all the same, so that the command can end.
        widget->close();
        return nullptr;
    }
    if (caja->text() != e.Texto)
        Fallo(QStringLiteral("%1 '%2', expected '%3'").arg(clase, caja->text(), e.Texto));
    if (caja->icon() != icono)
        Fallo(otroIcono);
    return caja;
}

void Dialogos::Aceptar(const QString& titulo, const QString& texto)
{
    esperados_.push_back({titulo, texto, [this](QWidget* widget, Esperado& e) {
                              QMessageBox* caja = Mensaje(widget, e, "message", QMessageBox::NoIcon,
                                                          "a plain message box has no icon");
                              if (!caja)
                                  return;
                              // The size is tested first, so front() is never called on an empty
                              // list.
                              if (caja->buttons().size() != 1 || caja->buttons().front()->text() != "Aceptar")
                                  Fallo(QStringLiteral("a plain message box has one button, Aceptar"));
                              caja->accept();
                          }});
}

void Dialogos::Responder(const QString& titulo, const QString& texto, int boton)
{
    esperados_.push_back(
        {titulo, texto, [this, boton](QWidget* widget, Esperado& e) {
             QMessageBox* caja
                 = Mensaje(widget, e, "question", QMessageBox::Question, "a question box shows the question icon");
             if (!caja)
                 return;
             QAbstractButton* si = caja->button(QMessageBox::Yes);
             QAbstractButton* no = caja->button(QMessageBox::No);
             // text() keeps the & that marks the shortcut letter, so it is part of the expected
             // strings.
             if (!si || !no || si->text() != QStringLiteral("&Sí") || no->text() != QStringLiteral("&No"))
                 Fallo(QStringLiteral("a question box offers Sí and No"));
             // Clicking, unlike accept(), makes the box report the chosen button to the code that
             // opened it.
             if (QAbstractButton* elegido = caja->button(QMessageBox::StandardButton(boton)))
                 elegido->click();
         }});
}

void Dialogos::Error(const QString& titulo, const QString& texto)
{
    // Unlike Aceptar, this does not check which buttons the box has.
    esperados_.push_back({titulo, texto, [this](QWidget* widget, Esperado& e) {
                              if (QMessageBox* caja = Mensaje(widget, e, "error", QMessageBox::Critical,
                                                              "the error box shows the error icon"))
                                  caja->accept();
                          }});
}

void Dialogos::Archivo(const QString& titulo, const QString& ruta)
{
    // No text is compared for a file dialog, so Texto stays empty and the report shows only the
    // title.
    esperados_.push_back({titulo, QString(), [this, ruta](QWidget* widget, Esperado& e) {
                              auto* dialogo = qobject_cast<QFileDialog*>(widget);
                              if (!dialogo)
                                  return Fallo(QStringLiteral("'%1' is not a file dialog").arg(e.Titulo));
                              // Typed into the file name field, as a student does.
                              auto* nombre = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                              if (!nombre)
                                  return Fallo(QStringLiteral("the file dialog has no file name field"));
                              // The list keeps the file chosen last time selected; a name typed
                              // over it wins, as when the student types it.
                              for (auto* vista : dialogo->findChildren<QAbstractItemView*>())
                                  vista->clearSelection();
                              nombre->setText(ruta);
                              // Accepting may ask about replacing the file: let this tick end first.
                              QTimer::singleShot(0, dialogo, [dialogo] { static_cast<QDialog*>(dialogo)->accept(); });
                          }});
}

void Dialogos::EnVentana(const QString& titulo, std::function<void(QWidget*)> accion)
{
    // accion runs inside Revisar's tick, and Qt does not fire a timer again while its timeout is
    // still being handled. A blocking box opened directly by accion would get no answer from here;
    // open it from a deferred call, as Archivo does with its accept.
    esperados_.push_back({titulo, QString(), [accion](QWidget* ventana, Esperado&) { accion(ventana); }});
}

QString Dialogos::Informe() const
{
    // Works on a copy, so asking for the report twice does not add the leftovers to fallos_.
    QStringList partes = fallos_;
    for (const auto& e : esperados_)
        partes << QStringLiteral("never appeared: '%1' / '%2'").arg(e.Titulo, e.Texto);
    partes << QStringLiteral("seen: ") + Vistos.join(QStringLiteral(" | "));
    return partes.join(QLatin1Char('\n'));
}

bool Dialogos::eventFilter(QObject* objeto, QEvent* evento)
{
    // A box that goes away may come again (the windows are made once): it is new then.
    if (evento->type() == QEvent::Hide) {
        // Entries whose widget has been destroyed have become null and are dropped here too.
        atendidos_.removeIf([objeto](const QPointer<QWidget>& w) { return !w || w == objeto; });
        objeto->removeEventFilter(this);
    }
    // The base class returns false, so the box still receives the event.
    return QObject::eventFilter(objeto, evento);
}

void Dialogos::Revisar()
{
    QWidget* modal = QApplication::activeModalWidget();
    // A progress dialog goes by itself when its work is done; a slow export may show one.
    if (!modal || !modal->isVisible() || atendidos_.contains(modal) || qobject_cast<QProgressDialog*>(modal))
        return;
    // Marked before it is answered, since a box may stay open past this tick (a file dialog
    // accepted later, a window that accion leaves open). Otherwise the next tick would spend
    // another expectation on the same box.
    atendidos_ << modal;
    modal->installEventFilter(this);
    const QMessageBox* caja = Caja(modal);
    Vistos << modal->windowTitle() + QStringLiteral(": ") + (caja ? caja->text() : QString());
    if (esperados_.empty()) {
        // Null means ResponderCualquiera was never given a text: the box counts as a failure, yet
        // it is still answered below so that the command can end.
        if (cualquiera_.isNull())
            Fallo(QStringLiteral("unexpected box '%1'").arg(Vistos.back()));
        if (auto* entrada = qobject_cast<QInputDialog*>(modal)) {
            entrada->setTextValue(cualquiera_);
            entrada->accept();
        } else if (auto* caja = qobject_cast<QMessageBox*>(modal); caja && caja->defaultButton()) {
            caja->defaultButton()->click();
        } else {
            modal->close();
        }
        return;
    }
    // Taken out of the queue before it runs, so the answer may queue further expectations without
    // disturbing the one in use.
    Esperado esperado = std::move(esperados_.front());
    esperados_.pop_front();
    // Matching is by order alone. With Aceptar queued for A and then B, a box B that comes first
    // is held against A: the title is written down as 'B', expected 'A', the box is accepted, and
    // a later box A is compared with B.
    if (modal->windowTitle() != esperado.Titulo)
        Fallo(QStringLiteral("title '%1', expected '%2'").arg(modal->windowTitle(), esperado.Titulo));
    esperado.Responder(modal, esperado);
}
