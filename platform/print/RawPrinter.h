#pragma once
// Raw printer text handed to a CUPS queue or written to a device, never through a shell.
#include <string>

namespace print {

enum class TDestinoKind { FilaPadrao, Fila, Dispositivo };

struct TDestino {
  TDestinoKind Kind = TDestinoKind::FilaPadrao;
  std::string Nome;  // queue name or device path
};

// Where a printer port setting goes: "LPT1".."LPT9", "PRN" and "" the default queue; a path
// from the root a device or file written directly; "\\server\name" the queue "name"; any
// other word the queue of that name. A chosen printer (from the set-up dialog) wins over the
// port and is read by the same rule. Raises rtl::Exception for a name no queue can have.
// A port name of letters, digits and "_" may be mapped by the installation to a queue (or
// device, or share) of its own: the setting ZELTA_FILA_<PORT> (ZELTA_FILA_LPT2=faturamento),
// so two ports reach two printers; an unmapped port keeps the rule above.
TDestino ResolveDestino(const std::string& porta, const std::string& impressora = "");
// The installation's mapping of a port, empty when it has none.
std::string FilaDaPorta(const std::string& porta);

// Sends bytes as they stand: to the device, or to the queue through
// `lp [-d queue] [-n copies] -o raw <file>`. Raises rtl::Exception when that fails.
void EnviaBruto(const TDestino& destino, const std::string& bytes, int copias = 1);

// A ready file (e.g. printer text written by a printout) sent raw to the port's destination.
void EnviaArquivoImpressora(const std::string& arquivo, const std::string& porta, int copias = 1);

}  // namespace print
