"""Runs the benchmarks and prints each figure beside its baseline, with the ratio and the goal.

Usage: informe.py BUILD_DIR [START_UP_RUNS] [REPETITIONS]

The whole report, with the date and the machine line, is also written into bench/README.md, between
its "Last run" markers. One Xvfb is started for the run (when there is one): the start-up programs
run offscreen and under it, and the tree windows' benchmarks (medida_vista, medida_historial,
medida_balanceado) under it, so that their commands are timed to the paint on screen.
"""
import atexit
import datetime
import io
import json
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import time

construccion = sys.argv[1]
veces = int(sys.argv[2]) if len(sys.argv) > 2 else 15
repeticiones = int(sys.argv[3]) if len(sys.argv) > 3 else 9
programa = os.path.join(construccion, "programa", "medida_arranque")
minimo = os.path.join(construccion, "bench", "medida_arranque_minimo")
texto = os.path.join(construccion, "bench", "medida_arranque_texto")
perdidas = []
# The tree windows' benchmarks, which run under the X server when there is one.
EN_PANTALLA = ("medida_vista", "medida_historial", "medida_balanceado")


def maquina():
    modelo = "unknown CPU"
    try:
        with open("/proc/cpuinfo") as cpuinfo:
            for linea in cpuinfo:
                if linea.startswith("model name"):
                    modelo = linea.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    carga = os.getloadavg()[0] if hasattr(os, "getloadavg") else float("nan")
    return f"{os.cpu_count()} cores, {modelo}, {platform.machine()}, load average {carga:.2f}"


class Informe(io.TextIOBase):
    """Everything printed goes to the terminal and is kept for bench/README.md."""

    def __init__(self, terminal):
        self.terminal = terminal
        self.texto = io.StringIO()

    def write(self, texto):
        self.texto.write(texto)
        return self.terminal.write(texto)

    def flush(self):
        self.terminal.flush()


informe = Informe(sys.stdout)
sys.stdout = informe


def ejecutar(ruta, entorno=None):
    """Start-up to the first paint in ms (as the program writes it: PrimeraPintura.h), and peak
    resident memory in KiB, of one run of a program."""
    entorno = dict(entorno or os.environ)
    entorno["QUELMIRA_INICIO_NS"] = str(time.monotonic_ns())
    proceso = subprocess.Popen([ruta], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=entorno, text=True)
    salida = proceso.stdout.read()
    _, estado, uso = os.wait4(proceso.pid, 0)
    if estado != 0:
        sys.exit(f"{ruta} ended with status {estado}")
    hallada = re.search(r"^primera_pintura_ms ([0-9.]+)$", salida, re.M)
    if not hallada:
        sys.exit(f"{ruta} did not say when it first painted")
    return float(hallada.group(1)), uso.ru_maxrss


def fila(nombre, nuestro, base, unidad, meta=None, igual=False):
    """With igual, the two must be the same within the goal either way."""
    proporcion = nuestro / base if base else float("inf")
    if meta is None:
        juicio = "(reference)"
    else:
        cumple = proporcion <= meta and (not igual or proporcion >= 1 / meta)
        juicio = f"(goal {'within' if igual else '<='} {meta}x) " + ("ok" if cumple else "MISSED")
        if not cumple:
            perdidas.append(nombre)
    print(f"{nombre:44} {nuestro:12.3f} {base:12.3f} {unidad:4} {proporcion:7.2f}x  {juicio}")


print(f"date: {datetime.datetime.now().astimezone().strftime('%Y-%m-%d %H:%M %Z')}")
print(f"machine: {maquina()}")
print(f"{'figure':44} {'ours':>12} {'baseline':>12} {'':4} {'ratio':>8}")


def xvfb():
    """An Xvfb on a display it picks itself, ended with this script; its DISPLAY, or None."""
    if not shutil.which("Xvfb"):
        return None
    lector, escritor = os.pipe()
    servidor = subprocess.Popen(["Xvfb", "-displayfd", str(escritor), "-screen", "0", "1920x1080x24", "-nolisten",
                                 "tcp"], pass_fds=(escritor,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(escritor)

    def terminar():
        servidor.terminate()
        servidor.wait()

    atexit.register(terminar)
    with os.fdopen(lector) as pantalla:
        numero = pantalla.readline().strip()
    return ":" + numero if numero else None


pantalla = xvfb()


def arranques(donde, entorno=None):
    """Start-up to the main window's first paint (from just before the process starts to the first
    paint flushed, as the program says it), median of the runs, against the minimal program; peak
    memory of the whole run. The runs alternate so that the machine's drift touches all three alike."""
    medidas = {programa: [], minimo: [], texto: []}
    for _ in range(veces):
        for ruta in medidas:
            medidas[ruta].append(ejecutar(ruta, entorno))
    tiempo_de = {r: statistics.median(t for t, _ in m) for r, m in medidas.items()}
    memoria_de = {r: statistics.median(k for _, k in m) for r, m in medidas.items()}
    # Offscreen, where nothing is drawn on a screen, the text alone costs what the bare window does:
    # no program that shows text comes under 1.5x the bare window there. Its time is judged against
    # the documented floor of this design instead (README, "Start-up"): 1.7x the bare window with one
    # line of text.
    floor = donde == "offscreen"
    fila(f"start-up, {donde}: to the first paint", tiempo_de[programa], tiempo_de[minimo], "ms",
         None if floor else 1.5)
    fila(f"start-up, {donde}: peak memory", memoria_de[programa], memoria_de[minimo], "KiB", 1.3)
    fila("  minimal + one text, to the first paint", tiempo_de[texto], tiempo_de[minimo], "ms")
    fila("  minimal + one text, peak memory", memoria_de[texto], memoria_de[minimo], "KiB")
    fila("  ours against minimal + one text, paint", tiempo_de[programa], tiempo_de[texto], "ms",
         1.7 if floor else None)
    fila("  ours against minimal + one text, memory", memoria_de[programa], memoria_de[texto], "KiB")


arranques("offscreen", dict(os.environ, QT_QPA_PLATFORM="offscreen"))
# And under an X server, as on a desktop (without a window manager).
if pantalla:
    arranques("Xvfb", dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=pantalla))

# The benchmarks of each executable, repeated in a random interleaving: a figure and its baseline
# take turns, so drift cannot favour either. The counts of drawing calls run once.
corridas = {}
for ejecutable in ("medida_arboles", "medida_vista", "medida_historial", "medida_exportar", "medida_sintaxis",
                   "medida_alazar", "medida_balanceado"):
    entorno = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    if ejecutable in EN_PANTALLA and pantalla:
        entorno.update(QT_QPA_PLATFORM="xcb", DISPLAY=pantalla)
    salida = subprocess.run([os.path.join(construccion, "bench", ejecutable), "--benchmark_format=json",
                             f"--benchmark_repetitions={repeticiones}", "--benchmark_enable_random_interleaving=true",
                             "--benchmark_min_time=0.2"],
                            check=True, capture_output=True, text=True, env=entorno).stdout
    for b in json.loads(salida)["benchmarks"]:
        if b.get("error_occurred"):
            sys.exit(f"{b['name']}: {b.get('error_message')}")
        if b.get("run_type") == "iteration":
            nombre = re.sub(r"/iterations:\d+|/repeats:\d+|/manual_time", "", b["run_name"])
            corridas.setdefault(nombre, []).append(b)


def ms(b):
    return b["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]


# Each benchmark's median repetition, with its counters; and its best one.
medianas, mejores = {}, {}
for nombre, lista in corridas.items():
    ordenadas = sorted(lista, key=ms)
    medianas[nombre] = dict(ordenadas[len(ordenadas) // 2], real_time=statistics.median(ms(b) for b in lista),
                            time_unit="ms")
    mejores[nombre] = ms(ordenadas[0])


def clave(nombre):
    """Sorts by benchmark, then by its number."""
    partes = re.split(r"(\d+)", nombre)
    return [int(p) if p.isdigit() else p for p in partes]


for nombre in sorted(medianas, key=clave):
    if nombre.startswith("BM_Redibujar") and not nombre.startswith("BM_RedibujarBase"):
        ventana, arg = nombre[len("BM_Redibujar"):].split("/")
        b = medianas[nombre]
        fila(f"redraw {ventana} ({int(b['nodos'])} nodes)", ms(b), ms(medianas[f"BM_RedibujarBase{ventana}/{arg}"]),
             "ms", 1.3)

aperturas = [n for n in sorted(medianas, key=clave) if n.startswith("BM_AbrirArb/")]
for nombre in aperturas:
    b = medianas[nombre]
    fila(f"open .arb ({int(b['nodos'])} nodes)", ms(b), ms(medianas[nombre.replace("/", "Base/")]), "ms", 1.5)
if aperturas:
    # Linear growth: the time per node stays the same from the smallest file to the largest.
    for nombre in aperturas:
        b = medianas[nombre]
        base = medianas[nombre.replace("/", "Base/")]
        fila(f"  open .arb, ns per node ({int(b['nodos'])})", ms(b) * 1e6 / b["nodos"],
             ms(base) * 1e6 / base["nodos"], "ns")
    pequeno, grande = medianas[aperturas[0]], medianas[aperturas[-1]]
    fila(f"open .arb, ns per node, {int(grande['nodos'])} / {int(pequeno['nodos'])}",
         ms(grande) * 1e6 / grande["nodos"], ms(pequeno) * 1e6 / pequeno["nodos"], "ns", 1.5)

# Against the smallest node that holds a key and two links (for the 2-3 tree, two keys and three),
# allocated by the same allocator and measured the same way.
minimo_nodo = medianas.get("BM_MemoriaPorNodoMinimo")
minimo_123 = medianas.get("BM_MemoriaPorNodoMinimo123")
for nombre in sorted(medianas, key=clave):
    if nombre.startswith("BM_MemoriaPorNodo") and not nombre.startswith("BM_MemoriaPorNodoMinimo"):
        b = medianas[nombre]
        clase = nombre[len("BM_MemoriaPorNodo"):].split("/")[0] or "Arbin"
        base = minimo_123 if clase == "A123" else minimo_nodo
        if base:
            fila(f"heap per node {clase}", b["bytes_por_nodo"], base["bytes_por_nodo"], "B", 1.5)
for base, texto in ((minimo_nodo, "key and two links"), (minimo_123, "two keys and three links")):
    if base:
        fila(f"  {texto}, heap against sizeof", base["bytes_por_nodo"], base["sizeof"], "B")

# The operations that tell a listener what they do, run as the commands run them (no listener),
# against the same operations with a listener that hears nothing passed by reference: the path
# without a listener may cost no more than one whose calls compile to nothing.
OYENTES = {"Insertar": "1,000 insertions", "BuscarNodo": "BuscarNodo", "Eliminar": "1,000 deletions",
           "Inorden": "Inorden", "Altura": "Altura"}
for operacion, texto in OYENTES.items():
    sordo, sin = medianas.get(f"BM_Oyente/{operacion}/sordo"), medianas.get(f"BM_Oyente/{operacion}/sin")
    if sordo and sin:
        escala, unidad = (1000, "us") if ms(sin) < 0.1 else (1, "ms")
        fila(f"no listener: {texto}", ms(sin) * escala, ms(sordo) * escala, unidad, 1.05)

print()
print(f"{'operation (100,000 nodes; AVL 131,071)':44} {'median ms':>12} {'best ms':>12} {'goal':>5}")
for nombre in sorted(medianas, key=clave):
    if nombre.startswith(("BM_Redibujar", "BM_Memoria", "BM_AbrirArb", "BM_Vista", "BM_Historial", "BM_Exportar",
                          "BM_Sintaxis", "BM_AlAzar", "BM_Oyente", "BM_Pasos", "BM_Balanceado")):
        continue
    t = ms(medianas[nombre])
    mejor = mejores[nombre]
    estado = "ok" if t <= 16 else "MISSED"
    if t > 16:
        perdidas.append(nombre[3:])
    print(f"{nombre[3:]:44} {t:12.4f} {mejor:12.4f} {16:5}  {estado}")

# The tree windows on large trees, in a paint box of 1600 x 800 at 100 %.
VENTANAS = ("Principal", "AVL", "A123", "Padre")
FORMAS = {"completo": "complete", "aleatorio": "random"}
DISPOSICIONES = {"normal": "default", "repartida": "spread", "compacta": "compact"}
COMANDOS = {"Insertar": "insert", "Eliminar": "delete", "Buscar": "search"}


def orden_vista(nombre):
    """Sorts the view's figures by window, shape and layout in the order above, then by the rest."""
    partes = nombre.split("/")[1:]
    orden = [VENTANAS, tuple(FORMAS), tuple(DISPOSICIONES)]
    return [orden[i].index(p) if i < len(orden) and p in orden[i] else clave(p) for i, p in enumerate(partes)]


def vista(prefijo):
    return sorted((n for n in medianas if n.startswith(prefijo + "/")), key=orden_vista)


def comando(etiqueta, nombre, meta):
    t = ms(medianas[nombre])
    estado = "ok" if t <= meta else "MISSED"
    if t > meta:
        perdidas.append(etiqueta)
    print(f"{etiqueta:44} {t:12.3f} {mejores[nombre]:12.3f} {meta:5}  {estado}")


def meta_de(disposicion):
    """Every command, paint included: 16 ms with "Repartir sin Encimar" and "Árbol Compacto", 50 ms in
    the default layout."""
    return 16 if disposicion in ("repartida", "compacta") else 50


# The commands of the tree windows, each timed to its paint on screen (under Xvfb in a full run).
COMANDOS_VISTA = (("BM_VistaInsertar", "", "insert"), ("BM_VistaEliminar", "", "delete"),
                  ("BM_VistaBuscar", "", "search"), ("BM_VistaDeshacer", "", "Deshacer"),
                  ("BM_VistaTodoElArbol", "", "Todo el Arbol"), ("BM_VistaZoom", "/acercar", "Acercar"),
                  ("BM_VistaZoom", "/alejar", "Alejar"), ("BM_PasosEmpezar", "", "Paso a Paso starts"))
# Scrolling, a wheel notch included, with its paint ("deep leaf": the view at the deepest leaf).
META_RUEDA = 4
RUEDAS = (("/arriba", "wheel, top"), ("/honda", "wheel, deep leaf"))

if any(n.startswith("BM_Vista") for n in medianas):
    print()
    print(f"{'command (131,071 nodes, 1600 x 800, 100 %)':44} {'median ms':>12} {'best ms':>12} {'goal':>5}")
    for ventana in VENTANAS:
        for forma in FORMAS:
            for disposicion in DISPOSICIONES:
                etiqueta = f"{ventana} {FORMAS[forma]}, {DISPOSICIONES[disposicion]}"
                for prefijo, sufijo, texto in COMANDOS_VISTA:
                    nombre = f"{prefijo}/{ventana}/{forma}/{disposicion}{sufijo}"
                    if nombre in medianas:
                        comando(f"{etiqueta}: {texto}", nombre, meta_de(disposicion))
                for sufijo, texto in RUEDAS:
                    nombre = f"BM_VistaRueda/{ventana}/{forma}/{disposicion}{sufijo}"
                    if nombre in medianas:
                        comando(f"{etiqueta}: {texto}", nombre, META_RUEDA)

    # The main window at 1,000,000 nodes: opening a file, from the end of the sweep to the first
    # drawing on screen, 300 ms; a zoom step and "Todo el Arbol", 100 ms.
    MILLON = (("BM_VistaAbrir", "open a file", 300), ("BM_VistaZoom", "Acercar", 100),
              ("BM_VistaTodoElArbol", "Todo el Arbol", 100))
    if any(n.endswith("/1000000") and n.startswith(("BM_VistaAbrir", "BM_VistaZoom")) for n in medianas):
        print()
        print(f"{'main window, 1,000,000 nodes':44} {'median ms':>12} {'best ms':>12} {'goal':>5}")
        for forma in FORMAS:
            for disposicion in DISPOSICIONES:
                for prefijo, texto, meta in MILLON:
                    nombre = f"{prefijo}/Principal/{forma}/{disposicion}/1000000"
                    if nombre in medianas:
                        comando(f"1M {FORMAS[forma]}, {DISPOSICIONES[disposicion]}: {texto}", nombre, meta)

    print()
    print(f"{'figure':44} {'ours':>12} {'baseline':>12} {'':4} {'ratio':>8}")
    # The default layout's redraw against the bare loop of the calls it passes on; as the window
    # opens, and (for reference) scrolled to the middle leaf, and at the zoom of "Todo el Arbol".
    for nombre in vista("BM_VistaRedibujar"):
        _, ventana, forma, sitio = nombre.split("/")
        base = medianas[nombre.replace("Redibujar/", "RedibujarBase/")]
        if sitio == "arriba":
            fila(f"redraw {ventana} {FORMAS[forma]}, default", ms(medianas[nombre]), ms(base), "ms", 1.3)
        else:
            fila(f"  scrolled to the middle leaf, {int(base['llamadas']) // 1000}k calls", ms(medianas[nombre]),
                 ms(base), "ms")
    for nombre in vista("BM_VistaTodoElArbol"):
        partes = nombre.split("/")
        base = medianas.get(nombre.replace("TodoElArbol/", "TodoElArbolBase/"))
        if len(partes) != 4 or not base:
            continue
        _, ventana, forma, disposicion = partes
        fila(f"Todo el Arbol {ventana} {FORMAS[forma]}, {DISPOSICIONES[disposicion]}: "
             f"{int(base['llamadas']) // 1000}k", ms(medianas[nombre]), ms(base), "ms")

    # Linear growth: the time per node of the positions alone at 1,000,000 nodes against 131,071.
    # The random trees' nodes lie where their insertions left them, so their walks wait on memory
    # more as the tree outgrows the caches: they are given for reference.
    for nombre in vista("BM_VistaPosiciones"):
        _, ventana, forma, disposicion, n = nombre.split("/")
        if n == "1000000":
            grande, pequena = medianas[nombre], medianas[nombre[: -len(n)] + "131071"]
            fila(f"ns/node {ventana} {FORMAS[forma]}, {DISPOSICIONES[disposicion]}: 1M / 131k",
                 ms(grande) * 1e6 / grande["nodos"], ms(pequena) * 1e6 / pequena["nodos"], "ns",
                 1.5 if forma == "completo" else None)

    # The drawing calls passed on stop growing once the tree fills the view: a complete tree of
    # 16,383 nodes fills it in every window.
    print()
    print(f"{'drawing calls passed on at 100 %':44} {'1,023':>9} {'16,383':>9} {'131,071':>9}")
    for ventana in VENTANAS:
        for forma in FORMAS:
            for disposicion in DISPOSICIONES:
                for sitio, texto in (("arriba", "top"), ("medio", "middle leaf")):
                    base = f"BM_VistaLlamadas/{ventana}/{forma}/{disposicion}/{sitio}/"
                    cuentas = [medianas.get(base + n, {}).get("llamadas") for n in ("1023", "16383", "131071")]
                    if None in cuentas:
                        continue
                    etiqueta = f"{ventana} {FORMAS[forma]}, {DISPOSICIONES[disposicion]}, {texto}"
                    if forma == "completo":
                        crece = cuentas[2] > 1.05 * cuentas[1]
                        juicio = "(goal: no growth past 16,383) " + ("MISSED" if crece else "ok")
                        if crece:
                            perdidas.append("calls " + etiqueta)
                    else:
                        juicio = "(reference)"
                    print(f"{etiqueta:44} {cuentas[0]:9.0f} {cuentas[1]:9.0f} {cuentas[2]:9.0f}  {juicio}")

# Paso a Paso: the steps of a command recorded before the first is shown, on 131,071 nodes.
PASOS = (("Principal", "Insertar", "insert"), ("Principal", "Eliminar", "delete, 2 children"),
         ("Principal", "Buscar", "search, deepest"), ("Principal", "Inorden", "Inorden"),
         ("AVL", "Insertar", "insert"), ("AVL", "Balancear", "Balancear"),
         ("A123", "Insertar", "insert"), ("A123", "Eliminar", "delete, inner key"))
if any(n.startswith("BM_Pasos") for n in medianas):
    print()
    print(f"{'steps recorded (131,071 nodes)':44} {'median ms':>12} {'best ms':>12} {'goal':>5}")
    for ventana, nombre_comando, texto in PASOS:
        for forma in FORMAS:
            nombre = f"BM_Pasos{nombre_comando}/{ventana}/{forma}"
            if nombre in medianas:
                comando(f"steps {ventana} {FORMAS[forma]}: {texto}", nombre, 50)
    # Going to a step, back or forth, with "Repartir sin Encimar": the step's tree painted.
    for ventana in ("Principal", "AVL"):
        for forma in FORMAS:
            nombre = f"BM_PasosIr/{ventana}/{forma}"
            if nombre in medianas:
                comando(f"steps {ventana} {FORMAS[forma]}: go to a step", nombre, 16)

# The changes with the step that Deshacer keeps of them, and Deshacer itself, on 100,000 nodes.
if any(n.startswith("BM_Historial") for n in medianas):
    print()
    print(f"{'with its undo step (100,000 nodes, random)':44} {'median ms':>12} {'best ms':>12} {'goal':>5}")
    for ventana in ("Principal", "AVL", "A123"):
        for disposicion in DISPOSICIONES:
            for nombre_comando, texto in (("Insertar", "insert"), ("Eliminar", "delete"), ("Deshacer", "Deshacer")):
                nombre = f"BM_Historial{nombre_comando}/{ventana}/{disposicion}"
                if nombre in medianas:
                    comando(f"{ventana} {DISPOSICIONES[disposicion]}: {texto}", nombre,
                            16 if disposicion in ("repartida", "compacta") else 50)
        nombre = f"BM_HistorialCopia/{ventana}"
        if nombre in medianas:
            b = medianas[nombre]
            print(f"{'  the whole tree kept, ' + format(b['bytes_por_nodo'], '.1f') + ' bytes per node':44} "
                  f"{ms(b):12.3f} {mejores[nombre]:12.3f}")

# The Ver menu's export of a drawing of 1,000,000 nodes: the time, and the process's peak of resident
# memory while it ran (and what that adds to what was resident before).
if any(n.startswith(("BM_Exportar/", "BM_ExportarMedio/")) for n in medianas):
    print()
    print(f"{'export (1,000,000 nodes, 1600 x 800)':44} {'median ms':>12} {'peak MiB':>9} {'added':>7} "
          f"{'B/node':>7}  goal")
    for formato in ("svg", "png"):
        for disposicion in DISPOSICIONES:
            nombre = f"BM_Exportar/{formato}/{disposicion}"
            if nombre not in medianas:
                continue
            b = medianas[nombre]
            etiqueta = f"{formato.upper()}, {DISPOSICIONES[disposicion]} layout"
            cumple = ms(b) <= 2000 and b["pico_MiB"] <= 300
            if not cumple:
                perdidas.append("export " + etiqueta)
            print(f"{etiqueta:44} {ms(b):12.1f} {b['pico_MiB']:9.1f} {b['agregado_MiB']:7.1f} "
                  f"{b['bytes_por_nodo']:7.1f}  2000 ms, 300 MiB " + ("ok" if cumple else "MISSED"))
    # The same on 131,071 nodes, complete and random, for reference.
    for forma in FORMAS:
        for formato in ("svg", "png"):
            for disposicion in DISPOSICIONES:
                nombre = f"BM_ExportarMedio/{formato}/{disposicion}/{forma}"
                if nombre not in medianas:
                    continue
                b = medianas[nombre]
                etiqueta = f"  131,071 {FORMAS[forma]}: {formato.upper()}, {DISPOSICIONES[disposicion]}"
                print(f"{etiqueta:44} {ms(b):12.1f} {b['pico_MiB']:9.1f} {b['agregado_MiB']:7.1f} "
                      f"{b['bytes_por_nodo']:7.1f}  (reference)")

# The syntax window's Armar on a pasted expression, in a paint box of 1600 x 800 at 100 %: within a
# second at 1,000,000 characters; 100,000 for reference, and the expression field's own repaint.
if any(n.startswith("BM_Sintaxis") for n in medianas):
    print()
    print(f"{'Armar on a pasted expression (1600 x 800)':44} {'median ms':>12} {'best ms':>12} {'goal':>5}")
    for forma, texto in (("equilibrada", "balanced"), ("izquierda", "nested left"), ("derecha", "nested right")):
        for disposicion in DISPOSICIONES:
            for caracteres in ("100000", "1000000"):
                nombre = f"BM_SintaxisArmar/{forma}/{disposicion}/{caracteres}"
                if nombre not in medianas:
                    continue
                etiqueta = f"{texto}, {DISPOSICIONES[disposicion]}: {int(medianas[nombre]['caracteres']):,} chars"
                if caracteres == "1000000":
                    comando(etiqueta, nombre, 1000)
                else:
                    print(f"{etiqueta:44} {ms(medianas[nombre]):12.3f} {mejores[nombre]:12.3f}  (reference)")
    for nombre in sorted((n for n in medianas if n.startswith("BM_SintaxisCampo/")), key=clave):
        etiqueta = f"  the field's repaint, {int(medianas[nombre]['caracteres']):,} chars"
        print(f"{etiqueta:44} {ms(medianas[nombre]):12.3f} {mejores[nombre]:12.3f}  (reference)")


# The 2-3 window's balanced tree on 131,071 keys, "Repartir sin Encimar" on.
if any(n.startswith("BM_Balanceado") for n in medianas):
    print()
    print(f"{'balanced 2-3 tree (131,071 keys, spread)':44} {'median ms':>12} {'best ms':>12} {'goal':>5}")
    ORDENES = {"creciente": "increasing", "aleatorio": "random"}
    for orden in ORDENES:
        for nombre_comando, texto in COMANDOS.items():
            nombre = f"BM_Balanceado{nombre_comando}/{orden}/repartida"
            if nombre in medianas:
                comando(f"balanced {ORDENES[orden]}: {texto}", nombre, 16)


# Árbol al Azar on a million keys, and the commands on its tree against the same tree opened from a file.
if any(n.startswith("BM_AlAzar") for n in medianas):
    print()
    print(f"{'Árbol al Azar (1,000,000 keys)':44} {'median ms':>12} {'best ms':>12} {'goal':>5}")
    for nombre in sorted(n for n in medianas if n.startswith("BM_AlAzar/")):
        comando(f"random tree {nombre.split('/')[1]}", nombre, 2000)
    print()
    print(f"{'command on it, against the file read':44} {'ours':>12} {'baseline':>12}")
    for nombre in sorted(n for n in medianas if n.startswith("BM_AlAzarComando/")):
        base = nombre.replace("BM_AlAzarComando/", "BM_AlAzarComandoBase/")
        fila(f"  {nombre[len('BM_AlAzarComando/'):]}", ms(medianas[nombre]), ms(medianas[base]), "ms", 1.1)

print()
print("every goal met" if not perdidas else "missed: " + ", ".join(perdidas))

# The report, whole, into bench/README.md's "Last run" block.
sys.stdout = informe.terminal
LEEME = os.path.join(os.path.dirname(os.path.abspath(__file__)), "README.md")
PRINCIPIO, FIN = "<!-- informe.py: the last run begins -->", "<!-- informe.py: the last run ends -->"
with open(LEEME, encoding="utf-8") as leeme:
    texto = leeme.read()
if PRINCIPIO in texto and FIN in texto:
    antes, resto = texto.split(PRINCIPIO, 1)
    _, despues = resto.split(FIN, 1)
    with open(LEEME, "w", encoding="utf-8") as leeme:
        leeme.write(f"{antes}{PRINCIPIO}\n```\n{informe.texto.getvalue().rstrip()}\n```\n{FIN}{despues}")
    print(f"written into {LEEME}")
