"""Reads the steps' strip of a window of the program through the accessibility bus, as a screen
reader does: it listens for the strip's name to change to the expected text, then reads the name.

Usage: lector_de_pantalla.py CAPTION TEXT SECONDS
Prints "escuchando" once it listens. Exits with 0 once the strip of the window captioned CAPTION
has announced its new name TEXT and reads TEXT; with 1 after SECONDS otherwise, saying what it heard.
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

titulo, esperado, segundos = sys.argv[1], sys.argv[2], float(sys.argv[3])


def es_franja(nodo):
    """The strip is the label that stands over the drawing, the one picture with children."""
    try:
        padre = nodo.get_parent()
        return nodo.get_role() == Atspi.Role.LABEL and padre is not None and padre.get_role() == Atspi.Role.IMAGE
    except GLib.Error:
        return False


def buscar(nodo, profundidad=0):
    if es_franja(nodo):
        return nodo
    if profundidad > 40:
        return None
    for i in range(nodo.get_child_count()):
        hijo = nodo.get_child_at_index(i)
        hallado = hijo and buscar(hijo, profundidad + 1)
        if hallado:
            return hallado
    return None


def en_ventana(nodo):
    """Whether the object lies in the window captioned titulo: the program's child it lies in."""
    padre = nodo.get_parent()
    while padre is not None and padre.get_role() != Atspi.Role.APPLICATION:
        nodo, padre = padre, padre.get_parent()
    return padre is not None and nodo.get_name() == titulo


def franja():
    escritorio = Atspi.get_desktop(0)
    for i in range(escritorio.get_child_count()):
        programa = escritorio.get_child_at_index(i)
        for j in range(programa.get_child_count() if programa else 0):
            ventana = programa.get_child_at_index(j)
            if ventana and ventana.get_role() == Atspi.Role.FRAME and ventana.get_name() == titulo:
                hallada = buscar(ventana)
                if hallada:
                    return hallada
    return None


oidos = []  # the names announced for the strip
anunciado = False


def al_cambiar(evento):
    global anunciado
    if not es_franja(evento.source) or not en_ventana(evento.source):
        return
    # Qt sends the object itself with the event, not its new name: the name is read from it.
    nombre = evento.source.get_name()
    oidos.append(nombre)
    if nombre == esperado:
        anunciado = True


def mirar():
    if anunciado:
        leido = objetivo.get_name()
        if leido == esperado:
            print("leído: " + leido, flush=True)
            bucle.quit()
            return False
        oidos.append("(read) " + leido)
    return True


def tiempo_agotado():
    bucle.quit()
    return False


objetivo = None
limite = GLib.get_monotonic_time() + 10 * 1000000
while objetivo is None and GLib.get_monotonic_time() < limite:
    objetivo = franja()
    if objetivo is None:
        GLib.usleep(100000)
if objetivo is None:
    print("no strip over the drawing of a window captioned " + titulo, file=sys.stderr)
    sys.exit(1)

oyente = Atspi.EventListener.new(al_cambiar)
oyente.register("object:property-change:accessible-name")
print("escuchando", flush=True)

bucle = GLib.MainLoop()
GLib.timeout_add(50, mirar)
GLib.timeout_add(int(segundos * 1000), tiempo_agotado)
bucle.run()
if not anunciado or objetivo.get_name() != esperado:
    print("expected '%s'; heard %s; the strip reads '%s'" % (esperado, oidos, objetivo.get_name()), file=sys.stderr)
    sys.exit(1)
