#include "Dialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

Dialogos::Dialogos()
{
    reloj_.setInterval(10);
    connect(&reloj_, &QTimer::timeout, this, &Dialogos::Revisar);
    reloj_.start();
}

void Dialogos::Escribir(const QString& titulo, const QString& indicacion, const QString& texto)
{
    esperados_.push_back({titulo, indicacion, [this, texto](QWidget* caja, Esperado& e) {
                              auto* entrada = qobject_cast<QInputDialog*>(caja);
                              if (!entrada)
                                  return Fallo(QStringLiteral("'%1' is not an input box").arg(e.Titulo));
                              if (entrada->labelText() != e.Texto)
                                  Fallo(
                                      QStringLiteral("prompt '%1', expected '%2'").arg(entrada->labelText(), e.Texto));
                              if (!entrada->textValue().isEmpty())
                                  Fallo(QStringLiteral("the input box did not start empty"));
                              entrada->setTextValue(texto);
                              entrada->accept();
                          }});
}

void Dialogos::Cancelar(const QString& titulo, const QString& indicacion)
{
    esperados_.push_back({titulo, indicacion, [this](QWidget* caja, Esperado& e) {
                              auto* entrada = qobject_cast<QInputDialog*>(caja);
                              if (!entrada)
                                  return Fallo(QStringLiteral("'%1' is not an input box").arg(e.Titulo));
                              if (entrada->labelText() != e.Texto)
                                  Fallo(
                                      QStringLiteral("prompt '%1', expected '%2'").arg(entrada->labelText(), e.Texto));
                              entrada->reject();
                          }});
}

namespace {

QMessageBox* Caja(QWidget* widget)
{
    return qobject_cast<QMessageBox*>(widget);
}

} // namespace

void Dialogos::Aceptar(const QString& titulo, const QString& texto)
{
    esperados_.push_back({titulo, texto, [this](QWidget* widget, Esperado& e) {
                              QMessageBox* caja = Caja(widget);
                              if (!caja)
                                  return Fallo(QStringLiteral("'%1' is not a message box").arg(e.Titulo));
                              if (caja->text() != e.Texto)
                                  Fallo(QStringLiteral("message '%1', expected '%2'").arg(caja->text(), e.Texto));
                              if (caja->icon() != QMessageBox::NoIcon)
                                  Fallo(QStringLiteral("a plain message box has no icon"));
                              if (caja->buttons().size() != 1 || caja->buttons().front()->text() != "Aceptar")
                                  Fallo(QStringLiteral("a plain message box has one button, Aceptar"));
                              caja->accept();
                          }});
}

void Dialogos::Error(const QString& titulo, const QString& texto)
{
    esperados_.push_back({titulo, texto, [this](QWidget* widget, Esperado& e) {
                              QMessageBox* caja = Caja(widget);
                              if (!caja)
                                  return Fallo(QStringLiteral("'%1' is not a message box").arg(e.Titulo));
                              if (caja->text() != e.Texto)
                                  Fallo(QStringLiteral("error '%1', expected '%2'").arg(caja->text(), e.Texto));
                              if (caja->icon() != QMessageBox::Critical)
                                  Fallo(QStringLiteral("the error box shows the error icon"));
                              caja->accept();
                          }});
}

void Dialogos::EnVentana(const QString& titulo, std::function<void(QWidget*)> accion)
{
    esperados_.push_back({titulo, QString(), [accion](QWidget* ventana, Esperado&) { accion(ventana); }});
}

QString Dialogos::Informe() const
{
    QStringList partes = fallos_;
    for (const auto& e : esperados_)
        partes << QStringLiteral("never appeared: '%1' / '%2'").arg(e.Titulo, e.Texto);
    partes << QStringLiteral("seen: ") + Vistos.join(QStringLiteral(" | "));
    return partes.join(QLatin1Char('\n'));
}

void Dialogos::Revisar()
{
    atendidos_.removeIf([](const QPointer<QWidget>& w) { return !w || !w->isVisible(); });
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || atendidos_.contains(modal))
        return;
    atendidos_ << modal;
    const QMessageBox* caja = Caja(modal);
    Vistos << modal->windowTitle() + QStringLiteral(": ") + (caja ? caja->text() : QString());
    if (esperados_.empty()) {
        Fallo(QStringLiteral("unexpected box '%1'").arg(Vistos.back()));
        modal->close();
        return;
    }
    Esperado esperado = std::move(esperados_.front());
    esperados_.pop_front();
    if (modal->windowTitle() != esperado.Titulo)
        Fallo(QStringLiteral("title '%1', expected '%2'").arg(modal->windowTitle(), esperado.Titulo));
    esperado.Responder(modal, esperado);
}
