#include "inbound/import/GravacaoImportacaoXml.h"

#include <cmath>

#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"

namespace importacaoxml {

double ValorDecimal(const std::string& texto) {
  return ValorXml(texto).value_or(0.0);
}

std::string EspecieNota(const std::string& especie) {
  if (especie == "55" || especie == "NFe") return "NFe";
  if (especie == "57" || especie == "CTe") return "CTe";
  return "NF";
}

std::string TipoFreteNota(bool cte, const std::string& modFrete) {
  return cte || modFrete == "0" ? "C" : "F";
}

std::string ChaveSemPrefixo(const std::string& chave) {
  std::string r;
  r.reserve(chave.size());
  for (std::size_t i = 0; i < chave.size();) {
    if (chave.compare(i, 3, "NFe") == 0) {
      i += 3;
    } else {
      r += chave[i++];
    }
  }
  return r;
}

double CentavosPar(double valor) {
  // nearbyint follows the default rounding mode: to nearest, halves to even.
  return std::nearbyint(valor * 100.0) / 100.0;
}

bool TitulosConferem(double somaTitulos, const std::string& valorTotal) {
  return CentavosPar(somaTitulos) == CentavosPar(ValorDecimal(valorTotal));
}

std::optional<std::string> DivergenciaDistribuicao(const std::string& nNF,
                                                   const std::string& produto, double somaItens,
                                                   double somaDistribuicao) {
  const std::string itens = rtl::FloatToStr(somaItens);
  const std::string distribuicao = rtl::FloatToStr(somaDistribuicao);
  if (itens == distribuicao) return std::nullopt;
  return nNF + " - Valor da Distribuição Financeira " + distribuicao +
         " não confere com os itens da nota. Item:" + produto + " = " + itens;
}

std::optional<TConferencia> ChaveJaGravada(data::TDatabase& db, double empresa,
                                           const std::string& chave) {
  data::TQuery trava(&db);
  trava.SetSQLText(
      "SELECT CODIGO_EMPRESA FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA FOR UPDATE");
  trava.ParamByName("EMPRESA")->SetAsFloat(empresa);
  trava.Open();
  trava.Close();
  return NotaComChave(db, empresa, chave);
}

}  // namespace importacaoxml
