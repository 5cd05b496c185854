#include "freight/FretesCTRCTitulos.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

// CPF/CNPJ compared by their digits: the punctuation of either side is ignored.
#define DIGITOS(x) "REPLACE(REPLACE(REPLACE(" x ", '.', ''), '/', ''), '-', '')"
// The bill with its paying party (the sender when QUEMPAGA is 0, else the recipient) and its
// company's sales parameters.
#define FRETE_PAGADOR                                                     \
  "SELECT F.ID_FRETE_CTRC\n"                                              \
  "  FROM ZELTA_PEC.FRETE_CTRC F\n"                                       \
  "  JOIN ZELTA_VEN.ENTIDADE P\n"                                         \
  "    ON P.ID_ENTIDADE = DECODE(F.QUEMPAGA, 0, F.ID_ENTIDADE_REMETENTE," \
  " F.ID_ENTIDADE_DESTINATARIO)\n"                                        \
  "  JOIN ZELTA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = F.CODIGO_EMPRESA\n"

}  // namespace

const char* const kSqlVerificaColigada =
    FRETE_PAGADOR
    "  JOIN ZELTA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = PA.FORNECEDOR_TITULO_FRETE\n"
    "  JOIN ZELTA_VEN.ENTIDADE FE ON FE.ID_ENTIDADE = FO.ID_ENTIDADE\n"
    " WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC\n"
    "   AND EXISTS (SELECT 1 FROM ZELTA_FIS.EMPRESA E\n"
    "                WHERE " DIGITOS("E.CNPJ") " = " DIGITOS("P.CPF_CNPJ") ")\n"
    "   AND EXISTS (SELECT 1 FROM ZELTA_FIS.EMPRESA E\n"
    "                WHERE " DIGITOS("E.CNPJ") " = " DIGITOS("FE.CPF_CNPJ") ")";

const char* const kSqlTerceiros = FRETE_PAGADOR
    " WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC\n"
    "   AND NVL(PA.GERAR_RECEBER_FRETE_TERCEIRO, 0) = 1\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZELTA_FIS.EMPRESA E\n"
    "                    WHERE " DIGITOS("E.CNPJ") " = " DIGITOS("P.CPF_CNPJ") ")";

#undef FRETE_PAGADOR
#undef DIGITOS

TCondicoesTitulo CondicoesTitulo(data::TDatabase& db, const rtl::Variant& idFrete,
                                 bool gerarTitulo) {
  auto existe = [&](const char* sql) {
    data::TQuery q(&db);
    q.SetSQLText(sql);
    q.ParamByName("ID_FRETE_CTRC")->SetValue(idFrete);
    q.Open();
    return !q.IsEmpty();
  };
  TCondicoesTitulo c;
  c.coligada = existe(kSqlVerificaColigada);
  c.terceiros = existe(kSqlTerceiros);
  c.gerar_titulo = gerarTitulo;
  return c;
}

namespace {

// A cost object or account typed as text: empty is no number at all; anything else must be one.
rtl::Variant NumeroDoCampo(const std::string& texto, const char* campo, bool vazioNulo) {
  const std::string t = rtl::Trim(texto);
  if (t.empty()) return vazioNulo ? rtl::Variant() : rtl::Variant(0.0);
  double v = 0;
  try {
    v = rtl::StrToFloat(t);
  } catch (const rtl::EConvertError&) {
    throw rtl::Exception("O campo " + std::string(campo) + " do título deve ser um número: \"" + t +
                         "\".\rCorrija-o e imprima novamente; nenhum frete foi alterado.");
  }
  return rtl::Variant(v);
}

}  // namespace

TParametrosNota ParametrosGeraNota(const TCondicoesTitulo& c, const TDadosTitulo& d,
                                   rtl::TDateTime servidor) {
  const rtl::TDateTime hoje = rtl::DateOf(servidor);
  const bool pagar = c.LadoPagar(), receber = c.LadoReceber();
  const rtl::Variant zero(0.0);
  TParametrosNota p;
  p.emplace_back("objeto_custo_pagar",
                 pagar ? NumeroDoCampo(d.objeto_custo, "Objeto de Custo a pagar", true) : zero);
  p.emplace_back("observacao", rtl::Variant(pagar ? d.observacao : std::string()));
  p.emplace_back("vencimento_pagar",
                 rtl::Variant(pagar && c.gerar_titulo ? rtl::DateOf(d.vencimento_pagar) : hoje));
  p.emplace_back(
      "objeto_custo_receber",
      receber ? NumeroDoCampo(d.objeto_custo_receber, "Objeto de Custo a receber", true) : zero);
  p.emplace_back("especie_cobranca_receber",
                 receber ? rtl::Variant(d.especie_cobranca_receber) : zero);
  p.emplace_back("vencimento_receber",
                 rtl::Variant(receber ? rtl::DateOf(d.vencimento_receber) : hoje));
  p.emplace_back("observacao_receber",
                 rtl::Variant(receber ? d.observacao_receber : std::string()));
  if (receber) NumeroDoCampo(d.empenho_receber, "Conta Contábil a receber", true);
  p.emplace_back("empenho_receber", receber ? rtl::Variant(d.empenho_receber) : zero);
  p.emplace_back("empenho_pagar",
                 pagar ? NumeroDoCampo(d.empenho_pagar, "Conta Contábil a pagar", true) : zero);
  return p;
}

namespace {

std::string Tipo(const TCondicoesTitulo& c) {
  if (c.coligada && c.terceiros) return "coligada e terceiros";
  if (c.coligada) return "coligada";
  if (c.terceiros) return "terceiros";
  return "sem título de coligada ou terceiros";
}

}  // namespace

std::string RecusaTitulosMistos(const std::vector<TFreteTitulo>& fretes) {
  bool mistos = false;
  for (const TFreteTitulo& f : fretes)
    if (!f.condicoes.MesmoTipo(fretes.front().condicoes)) mistos = true;
  if (!mistos) return "";
  std::string lista;
  for (const TFreteTitulo& f : fretes) lista += "\r" + f.numero + " (" + Tipo(f.condicoes) + ")";
  return "Os fretes selecionados pedem títulos de tipos diferentes e não podem ser processados "
         "juntos:" +
         lista + "\rSelecione somente fretes do mesmo tipo.";
}
