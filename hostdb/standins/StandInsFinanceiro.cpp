// Stand-ins of the fiscal and financial functions the routine library asks:
//   ZELTA_MAT.CNPJ(documento)                        'S' when the CNPJ (14 digits)
//                                                    or CPF (11) has right check digits, else 'N'
//   ZELTA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR(empresa, fornecedor, titulo,
//                                                    usuario, vencimento)
//                                                    non-zero when a short due date was
//                                                    released: this stand-in records none
//   ZELTA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER(empresa, numero, parcela,
//                                                    separador, formato)
//                                                    number, separator ("-" when empty) and
//                                                    instalment zero-filled to the format's length
#include <string>

#include "hostdb/standins/StandIns.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

// Modulo 11 check digit with weights 2, 3, ... up to pesoMaximo from the right.
char DigitoVerificador(const std::string& digitos, int pesoMaximo) {
  int soma = 0, peso = 2;
  for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == pesoMaximo ? 2 : peso + 1;
  }
  int resto = soma % 11;
  return static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
}

bool DocumentoValido(const std::string& texto) {
  std::string d;
  for (char c : texto)
    if (c >= '0' && c <= '9') d += c;
  int pesoMaximo = d.size() == 14 ? 9 : d.size() == 11 ? 11 : 0;
  if (pesoMaximo == 0) return false;
  std::string base = d.substr(0, d.size() - 2);
  char dv1 = DigitoVerificador(base, pesoMaximo);
  char dv2 = DigitoVerificador(base + dv1, pesoMaximo);
  return d[d.size() - 2] == dv1 && d[d.size() - 1] == dv2;
}

}  // namespace

void RegisterFinanceStandIns(data::TDatabase& db) {
  data::StoredCodeRegistry& reg = db.StoredCode();
  reg.Register("ZELTA_MAT.CNPJ", [](data::StoredCall& c) {
    return rtl::Variant(c.Count() > 0 && DocumentoValido(c.Arg(0).AsString()) ? "S" : "N");
  });
  reg.Register("ZELTA_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR",
               [](data::StoredCall&) { return rtl::Variant(0); });
  reg.Register("ZELTA_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER", [](data::StoredCall& c) {
    std::string numero = c.Arg(1).AsString();
    std::string parcela = std::to_string(c.Arg(2).AsInteger());
    std::string separador = c.Arg(3).AsString();
    std::string formato = c.Arg(4).AsString();
    if (parcela.size() < formato.size()) parcela.insert(0, formato.size() - parcela.size(), '0');
    return rtl::Variant(numero + (separador.empty() ? "-" : separador) + parcela);
  });
}

}  // namespace hostdb
