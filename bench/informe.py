"""Runs the benchmarks and prints each figure beside its baseline, with the ratio and the goal."""
import json
import os
import resource
import statistics
import subprocess
import sys
import time

construccion, veces = sys.argv[1], int(sys.argv[2])
programa = os.path.join(construccion, "programa", "medida_arranque")
minimo = os.path.join(construccion, "bench", "medida_arranque_minimo")


def ejecutar(ruta):
    """Wall time in ms and peak resident memory in KiB of one run of a program."""
    antes = time.perf_counter()
    proceso = subprocess.Popen([ruta], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, estado, uso = os.wait4(proceso.pid, 0)
    if estado != 0:
        sys.exit(f"{ruta} ended with status {estado}")
    return (time.perf_counter() - antes) * 1000, uso.ru_maxrss


def fila(nombre, nuestro, base, unidad, meta):
    proporcion = nuestro / base if base else float("inf")
    estado = "ok" if proporcion <= meta else "MISSED"
    print(f"{nombre:38} {nuestro:12.3f} {base:12.3f} {unidad:4} {proporcion:7.2f}x  (goal <= {meta}x) {estado}")


print(f"{'figure':38} {'ours':>12} {'baseline':>12} {'':4} {'ratio':>8}")
# Start-up: the runs alternate so that the machine's drift touches both alike.
nuestras, bases = [], []
for _ in range(veces):
    nuestras.append(ejecutar(programa))
    bases.append(ejecutar(minimo))
fila("start-up wall time (median)", statistics.median(t for t, _ in nuestras),
     statistics.median(t for t, _ in bases), "ms", 1.5)
fila("start-up peak memory (median)", statistics.median(m for _, m in nuestras),
     statistics.median(m for _, m in bases), "KiB", 1.3)

salida = subprocess.run([os.path.join(construccion, "bench", "medida_arboles"), "--benchmark_format=json",
                         "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
                        check=True, capture_output=True, text=True).stdout
resultados = {b["run_name"]: b for b in json.loads(salida)["benchmarks"] if b.get("aggregate_name") == "median"}


def tiempo(nombre):
    b = resultados[nombre]
    escala = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b["real_time"] * escala


for nombre in sorted(resultados):
    if nombre.startswith("BM_Redibujar") and not nombre.startswith("BM_RedibujarBase"):
        ventana, arg = nombre[len("BM_Redibujar"):].split("/")
        base = f"BM_RedibujarBase{ventana}/{arg}" if f"BM_RedibujarBase{ventana}/{arg}" in resultados \
            else f"BM_RedibujarBase/{arg}"
        nodos = int(resultados[nombre].get("nodos", 0))
        fila(f"redraw {ventana} ({nodos} nodes)", tiempo(nombre), tiempo(base), "ms", 1.3)

for nombre in sorted(resultados):
    if nombre.startswith("BM_MemoriaPorNodo"):
        b = resultados[nombre]
        fila(f"heap per node {nombre[len('BM_MemoriaPorNodo'):].split('/')[0] or 'Arbin'}",
             b["bytes_por_nodo"], b["sizeof"], "B", 1.5)

print()
print(f"{'operation on 100,000 nodes':38} {'time':>12} {'frame/ms':>12}")
for nombre in sorted(resultados):
    if not nombre.startswith(("BM_Redibujar", "BM_Memoria")):
        t = tiempo(nombre)
        print(f"{nombre[3:]:38} {t:12.3f} {16:12}  {'ok' if t <= 16 else 'MISSED'}")
