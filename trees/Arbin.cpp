#include "Arbin.h"

#include "Registros.h"
#include "Tipocursor.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

namespace {

Arbin::Arbol NuevoNodo(std::int32_t e)
{
    auto nodo = std::make_unique<Arbin>();
    nodo->Info = e;
    return nodo;
}

void Anotar(std::string& texto, std::int32_t e)
{
    char cifras[16];
    const auto fin = std::to_chars(cifras, cifras + sizeof cifras, e).ptr;
    texto.append(cifras, fin);
    texto += " , ";
}

std::int32_t CursorDe(const Arbin::Arbol& hijo)
{
    return hijo ? hijo->Cursor : -1;
}

Arbin::Arbol Construir(const std::vector<TipoCursor>& registros, std::int32_t k)
{
    if (k == -1)
        return nullptr;
    const TipoCursor& registro = registros[static_cast<std::size_t>(k)];
    auto nodo = std::make_unique<Arbin>();
    nodo->Info = registro.DarInfo();
    nodo->Izq = Construir(registros, registro.DarIzq());
    nodo->Der = Construir(registros, registro.DarDer());
    return nodo;
}

} // namespace

Arbin::Arbol Arbin::Insertar(Arbol raiz, std::int32_t e, const Avisos& avisos)
{
    if (!raiz)
        return NuevoNodo(e);
    if (e < raiz->Info)
        raiz->Izq = Insertar(std::move(raiz->Izq), e, avisos);
    else if (e > raiz->Info)
        raiz->Der = Insertar(std::move(raiz->Der), e, avisos);
    else
        avisos(MensajeRepetido);
    return raiz;
}

Arbin::Arbol Arbin::InsertarIterativo(Arbol raiz, std::int32_t e, const Avisos& avisos)
{
    Arbol* enlace = &raiz;
    while (*enlace) {
        Arbin& nodo = **enlace;
        if (e == nodo.Info) {
            avisos(MensajeRepetido);
            return raiz;
        }
        enlace = e < nodo.Info ? &nodo.Izq : &nodo.Der;
    }
    *enlace = NuevoNodo(e);
    return raiz;
}

bool Arbin::Buscar(const Arbin* raiz, std::int32_t e, Lienzo& lienzo)
{
    if (!raiz)
        return false;
    if (e == raiz->Info) {
        lienzo.Dibujo(Imagen::Resaltado, raiz->X, raiz->Y);
        return true;
    }
    return Buscar(e < raiz->Info ? raiz->Izq.get() : raiz->Der.get(), e, lienzo);
}

Arbin* Arbin::BuscarNodo(Arbin* raiz, std::int32_t e)
{
    if (!raiz || e == raiz->Info)
        return raiz;
    return BuscarNodo(e < raiz->Info ? raiz->Izq.get() : raiz->Der.get(), e);
}

bool Arbin::BuscarIterativo(const Arbin* raiz, std::int32_t e)
{
    const Arbin* p = raiz;
    while (p && p->Info != e)
        p = e < p->Info ? p->Izq.get() : p->Der.get();
    return p != nullptr;
}

Arbin::Arbol Arbin::Eliminar(Arbol raiz, std::int32_t e)
{
    if (!raiz)
        return nullptr;
    if (e < raiz->Info) {
        raiz->Izq = Eliminar(std::move(raiz->Izq), e);
        return raiz;
    }
    if (e > raiz->Info) {
        raiz->Der = Eliminar(std::move(raiz->Der), e);
        return raiz;
    }
    if (!raiz->Izq && !raiz->Der)
        return nullptr;
    if (raiz->Der) {
        const std::int32_t sucesor = Menor(raiz->Der.get(), 0);
        Reemplazar(raiz.get(), e, sucesor);
        raiz->Der = Eliminar(std::move(raiz->Der), sucesor);
        return raiz;
    }
    Arbol izq = std::move(raiz->Izq);
    izq->Padre = raiz->Padre;
    return izq;
}

Arbin* Arbin::Reemplazar(Arbin* raiz, std::int32_t a, std::int32_t b)
{
    for (Arbin* p = raiz; p;) {
        if (a == p->Info) {
            p->Info = b;
            break;
        }
        p = a < p->Info ? p->Izq.get() : p->Der.get();
    }
    return raiz;
}

void Arbin::Inorden(const Arbin* raiz, std::string& texto)
{
    if (!raiz)
        return;
    Inorden(raiz->Izq.get(), texto);
    Anotar(texto, raiz->Info);
    Inorden(raiz->Der.get(), texto);
}

void Arbin::Preorden(const Arbin* raiz, std::string& texto)
{
    if (!raiz)
        return;
    Anotar(texto, raiz->Info);
    Preorden(raiz->Izq.get(), texto);
    Preorden(raiz->Der.get(), texto);
}

void Arbin::Postorden(const Arbin* raiz, std::string& texto)
{
    if (!raiz)
        return;
    Postorden(raiz->Izq.get(), texto);
    Postorden(raiz->Der.get(), texto);
    Anotar(texto, raiz->Info);
}

std::int32_t Arbin::Altura(const Arbin* raiz)
{
    if (!raiz)
        return 0;
    return 1 + std::max(Altura(raiz->Izq.get()), Altura(raiz->Der.get()));
}

std::int32_t Arbin::Peso(const Arbin* raiz)
{
    if (!raiz)
        return 0;
    return Peso(raiz->Izq.get()) + Peso(raiz->Der.get()) + 1;
}

std::int32_t Arbin::Menor(const Arbin* raiz, std::int32_t v)
{
    return raiz ? Menor(raiz->Izq.get(), raiz->Info) : v;
}

std::int32_t Arbin::Mayor(const Arbin* raiz, std::int32_t v)
{
    return raiz ? Mayor(raiz->Der.get(), raiz->Info) : v;
}

bool Arbin::Completo(const Arbin* raiz)
{
    if (!raiz)
        return false;
    if (!raiz->Izq && !raiz->Der)
        return true;
    if (!raiz->Izq || !raiz->Der)
        return false;
    return Completo(raiz->Izq.get()) && Completo(raiz->Der.get());
}

Arbin::Arbol Arbin::Destruir(Arbol raiz)
{
    if (raiz) {
        raiz->Izq = Destruir(std::move(raiz->Izq));
        raiz->Der = Destruir(std::move(raiz->Der));
    }
    return nullptr;
}

Arbin::Arbol Arbin::EliminarHojas(Arbol raiz)
{
    if (!raiz)
        return nullptr;
    if (!raiz->Izq && !raiz->Der)
        return nullptr;
    raiz->Izq = EliminarHojas(std::move(raiz->Izq));
    raiz->Der = EliminarHojas(std::move(raiz->Der));
    return raiz;
}

void Arbin::Dibujar(Arbin* nodo, int x, int y, int r, int s, Lienzo& lienzo)
{
    if (!nodo)
        return;
    nodo->X = x;
    nodo->Y = y;
    const int h = s / 2;
    if (nodo->Izq) {
        lienzo.MoverA(x + r, y + r);
        lienzo.LineaA(x - h + r, y + 5 * r);
    }
    if (nodo->Der) {
        lienzo.MoverA(x + r, y + r);
        lienzo.LineaA(x + h + r, y + 5 * r);
    }
    lienzo.Dibujo(Imagen::Nodo, x, y);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.Texto(x + r / 2, y + 2 * r + 2, std::to_string(nodo->Info));
    Dibujar(nodo->Izq.get(), x - h, y + 4 * r, r, h, lienzo);
    Dibujar(nodo->Der.get(), x + h, y + 4 * r, r, h, lienzo);
}

Arbin::Arbol Arbin::InsertarConPadre(Arbol raiz, Arbin* padre, std::int32_t e, const Avisos& avisos)
{
    if (!raiz) {
        Arbol nodo = NuevoNodo(e);
        nodo->Padre = padre;
        return nodo;
    }
    if (e < raiz->Info)
        raiz->Izq = InsertarConPadre(std::move(raiz->Izq), raiz.get(), e, avisos);
    else if (e > raiz->Info)
        raiz->Der = InsertarConPadre(std::move(raiz->Der), raiz.get(), e, avisos);
    else
        avisos(MensajeRepetido);
    return raiz;
}

void Arbin::DibujarConPadre(const Arbin* nodo, int x, int y, int b, int c, int lado, Lienzo& lienzo)
{
    if (!nodo)
        return;
    // From the centres of the first and fourth cells to the top of the child's element cell; the
    // white cells drawn next cover the part of these lines inside the record.
    if (nodo->Izq) {
        lienzo.MoverA(x + b / 2, y + b / 2);
        lienzo.LineaA(x - c / 2 + b + b / 2, y + 2 * b);
    }
    if (nodo->Der) {
        lienzo.MoverA(x + 3 * b + b / 2, y + b / 2);
        lienzo.LineaA(x + c / 2 + b + b / 2, y + 2 * b);
    }
    lienzo.ColorBrocha(Blanco);
    lienzo.Brocha(EstiloBrocha::Solida);
    for (int celdas = 4; celdas >= 1; --celdas)
        lienzo.Rectangulo(x, y, x + celdas * b, y + b);
    lienzo.Brocha(EstiloBrocha::Transparente);
    lienzo.Texto(x + b + b / 4, y + b / 4, std::to_string(nodo->Info));

    // The parent's record lies c to the side and 2b higher: a left child points to where the
    // parent's first and second cells meet, a right child to where its third and fourth meet.
    lienzo.ColorPluma(Granate);
    lienzo.MoverA(x + 2 * b + b / 2, y + b / 2);
    if (!nodo->Padre)
        lienzo.LineaA(x + 2 * b + b / 2, y + b + b / 2);
    else if (lado == LadoIzquierdo)
        lienzo.LineaA(x + c + b, y - b);
    else if (lado == LadoDerecho)
        lienzo.LineaA(x - c + 3 * b, y - b);
    lienzo.ColorPluma(Negro);

    DibujarConPadre(nodo->Izq.get(), x - c / 2, y + 4 * (b / 2), b, c / 2, LadoIzquierdo, lienzo);
    DibujarConPadre(nodo->Der.get(), x + c / 2, y + 4 * (b / 2), b, c / 2, LadoDerecho, lienzo);
}

bool Arbin::BuscarConPadre(const Arbin* raiz, std::int32_t e, int x, int y, int b, int c, Lienzo& lienzo)
{
    for (const Arbin* p = raiz; p; y += 4 * (b / 2), c /= 2) {
        if (e == p->Info) {
            lienzo.ColorPluma(Granate);
            lienzo.AnchoPluma(3);
            lienzo.Brocha(EstiloBrocha::Transparente);
            lienzo.Rectangulo(x + b + 3, y + 3, x + 2 * b - 3, y + b - 3);
            lienzo.ColorPluma(Negro);
            lienzo.AnchoPluma(2);
            return true;
        }
        x += e < p->Info ? -(c / 2) : c / 2;
        p = e < p->Info ? p->Izq.get() : p->Der.get();
    }
    return false;
}

void Arbin::Numerar(Arbin* raiz, std::int32_t& contador)
{
    if (!raiz)
        return;
    raiz->Cursor = contador++;
    Numerar(raiz->Izq.get(), contador);
    Numerar(raiz->Der.get(), contador);
}

void Arbin::Guardar(const Arbin* raiz, std::ostream& archivo)
{
    if (!raiz)
        return;
    TipoCursor registro;
    registro.FijarInfo(raiz->Info);
    registro.FijarIzq(CursorDe(raiz->Izq));
    registro.FijarDer(CursorDe(raiz->Der));
    registro.Escribir(archivo);
    Guardar(raiz->Izq.get(), archivo);
    Guardar(raiz->Der.get(), archivo);
}

std::optional<Arbin::Arbol> Arbin::Abrir(std::istream& archivo)
{
    const auto contenido = Registros::LeerTodo(archivo, TipoCursor::Tamano);
    if (!contenido)
        return std::nullopt;
    std::vector<TipoCursor> registros(contenido->size() / TipoCursor::Tamano);
    std::vector<std::vector<std::int32_t>> enlaces;
    enlaces.reserve(registros.size());
    for (std::size_t k = 0; k < registros.size(); ++k) {
        registros[k].Leer(contenido->data() + k * TipoCursor::Tamano);
        enlaces.push_back({registros[k].DarIzq(), registros[k].DarDer()});
    }
    if (!Registros::EnlacesSeguros(enlaces))
        return std::nullopt;
    return registros.empty() ? nullptr : Construir(registros, 0);
}
