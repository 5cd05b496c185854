#include "inbound/item/CfopItemEntrada.h"

#include "inbound/detail/U_ChecaImpostoItemEntrada.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

namespace itementrada {

namespace {

void Erro(const std::string& texto) {
  vcl::MessageDlg(texto, vcl::mtError, {vcl::mbOK}, 0);
}

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}

// The CFOP as the clerk reads it (1102, not 1102,0).
std::string CfopTexto(double cfop) {
  return rtl::FloatToStr(cfop);
}

}  // namespace

std::string SqlPesquisaCfopEntrada(const NotaCfopEntrada& nota) {
  // Fixed kinds only: nothing of the note reaches the text.
  std::string filtro;
  if (nota.ehFrete == 1)
    filtro = "OPERACAO = 'E'";
  else if (nota.ufEmpresa == nota.ufParte)
    filtro = "TIPO_NATUREZA = 'DE' AND OPERACAO = 'E'";
  else if (nota.ufParte == "EX")
    filtro = "TIPO_NATUREZA = 'EI' AND OPERACAO = 'E'";
  else
    filtro = "TIPO_NATUREZA = 'FE' AND OPERACAO = 'E'";
  return "SELECT NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
         "  FROM ZELTA_MAT.NATUREZA_OPERACAO\n"
         " WHERE " +
         filtro + "\n ORDER BY NOME";
}

std::string SqlPesquisaSituacaoIcms() {
  return "SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\"\n"
         "  FROM ZELTA_FIS.SITUACAO_TRIBUTARIA\n"
         " ORDER BY DESCRICAO";
}

std::string MensagemTipoCfop(const NotaCfopEntrada& nota, const std::string& tipoNatureza) {
  if (nota.ehFrete != 0 || nota.paisEmpresa == kPaisEmpresaIva) return {};
  const bool mesmoEstado = nota.ufEmpresa == nota.ufParte;
  const bool exterior = nota.ufParte == "EX";
  if (mesmoEstado && tipoNatureza != "DE")
    return "Não pode utilizar este CFOP, pois não é de Dentro do Estado!";
  if (exterior && tipoNatureza != "EI")
    return "Não pode utilizar esta CFOP, pois não é Exportação/Importação !";
  if (!mesmoEstado && !exterior && tipoNatureza != "FE")
    return "Não pode utilizar este CFOP, pois não é Fora do Estado!";
  return {};
}

std::optional<CreditoCfopEntrada> BaseCreditoCfop(data::TDatabase& db, double cfop) {
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT X.CODIGO_BASE_CREDITO, B.DESCRICAO DESCRICAO_BASE_CREDITO,\n"
      "       X.CODIGO_TIPO_CREDITO, T.DESCRICAO DESCRICAO_TIPO_CREDITO\n"
      "  FROM (SELECT N.CODIGO_NATUREZA_OPERACAO,\n"
      "               (SELECT MIN(BC.CODIGO_BASE_CREDITO) FROM ZELTA_FIS.BASE_CREDITO_CFOP BC\n"
      "                 WHERE BC.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO)"
      " CODIGO_BASE_CREDITO,\n"
      "               (SELECT MIN(TC.CODIGO_TIPO_CREDITO) FROM ZELTA_FIS.TIPO_CREDITO_CFOP TC\n"
      "                 WHERE TC.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO)"
      " CODIGO_TIPO_CREDITO\n"
      "          FROM ZELTA_MAT.NATUREZA_OPERACAO N\n"
      "         WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO) X\n"
      "  LEFT JOIN ZELTA_FIS.BASE_CREDITO_PIS_COFINS B ON B.CODIGO_CREDITO = "
      "X.CODIGO_BASE_CREDITO\n"
      "  LEFT JOIN ZELTA_FIS.TIPO_CREDITO_PIS_COFINS T ON T.CODIGO_CREDITO = "
      "X.CODIGO_TIPO_CREDITO\n"
      " WHERE X.CODIGO_BASE_CREDITO IS NOT NULL OR X.CODIGO_TIPO_CREDITO IS NOT NULL");
  q.ParamByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(cfop);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  CreditoCfopEntrada c;
  c.base = q.FieldByName("CODIGO_BASE_CREDITO")->Value();
  c.descricaoBase = q.FieldByName("DESCRICAO_BASE_CREDITO")->Value();
  c.tipo = q.FieldByName("CODIGO_TIPO_CREDITO")->Value();
  c.descricaoTipo = q.FieldByName("DESCRICAO_TIPO_CREDITO")->Value();
  return c;
}

SaidaCfop SaiCfopItemEntrada(data::TDatabase& db, const NotaCfopEntrada& nota, double cfopAnterior,
                             ItemCfopEntrada& item) {
  if (item.cfop.IsNull() || rtl::Trim(item.cfop.AsString()).empty()) {
    item.cfop = rtl::Variant();
    return SaidaCfop::Vazia;
  }
  const double cfop = item.cfop.AsFloat();

  if (nota.paisEmpresa != kPaisEmpresaIva) {
    if (!ValidaCfopEntrada(db, cfop)) return SaidaCfop::Recusada;
    const std::optional<CreditoCfopEntrada> credito = BaseCreditoCfop(db, cfop);
    if (!credito || credito->base.IsNull() || credito->tipo.IsNull()) {
      item.credito = {};
      Erro(
          "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de "
          "Natureza de Operação, para o CFOP " +
          CfopTexto(cfop) + "! Por favor, verifique!");
      return SaidaCfop::Recusada;
    }
    // The same CFOP again keeps a base or type the clerk chose among those it allows.
    const bool mudou = cfopAnterior != cfop;
    if (mudou || item.credito.base.IsNull()) {
      item.credito.base = credito->base;
      item.credito.descricaoBase = credito->descricaoBase;
    }
    if (mudou || item.credito.tipo.IsNull()) {
      item.credito.tipo = credito->tipo;
      item.credito.descricaoTipo = credito->descricaoTipo;
    }
  }

  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT TIPO_NATUREZA, NOME FROM ZELTA_MAT.NATUREZA_OPERACAO"
      " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP");
  q.ParamByName("CFOP")->SetAsFloat(cfop);
  q.Open();
  if (q.IsEmpty()) {
    Erro("CFOP inexistente !");
    return SaidaCfop::Recusada;
  }
  const std::string mensagem =
      MensagemTipoCfop(nota, Texto(q.FieldByName("TIPO_NATUREZA")->Value()));
  if (!mensagem.empty()) {
    Erro(mensagem);
    return SaidaCfop::Recusada;
  }
  item.descricao = q.FieldByName("NOME")->Value();
  return SaidaCfop::Aceita;
}

bool AbaDifalVisivel(const rtl::Variant& cfop, bool cteDifal) {
  if (cteDifal) return true;
  if (cfop.IsNull()) return false;
  const std::string texto = cfop.Type() == rtl::VarType::Text ? rtl::Trim(cfop.AsString())
                                                              : rtl::FloatToStr(cfop.AsFloat());
  return !texto.empty() && (texto[0] == '2' || texto[0] == '3');
}

SituacaoIcmsEntrada ConsultaSituacaoIcms(data::TDatabase& db, const std::string& cst) {
  SituacaoIcmsEntrada s;
  data::TQuery q(&db);
  q.SetSQLText(
      "SELECT DESCRICAO, CODIGO_TIPO_TRIBUTACAO FROM ZELTA_FIS.SITUACAO_TRIBUTARIA"
      " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST");
  q.ParamByName("CST")->SetAsString(cst);
  q.Open();
  if (q.IsEmpty()) return s;
  s.cadastrada = true;
  s.descricao = Texto(q.FieldByName("DESCRICAO")->Value());
  const rtl::Variant tipo = q.FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value();
  s.tipoTributacao = Texto(tipo);
  s.tipo = static_cast<int>(rtl::StrToIntDef(rtl::Trim(s.tipoTributacao), 0));
  return s;
}

ObservacaoLivrosNaSaida ObservacaoLivrosSaidaSituacao(const std::string& situacaoNota,
                                                      bool habilitaCheck, bool mudou,
                                                      const std::string& situacaoAnterior,
                                                      const std::string& tipoAnterior,
                                                      const std::string& tipoNovo) {
  ObservacaoLivrosNaSaida r;
  // A closed note keeps its observations as they are.
  if (!situacaoNota.empty() && situacaoNota[0] == 'F') return r;
  r.habilitada = !habilitaCheck;
  if (!mudou) return r;
  if (situacaoAnterior.empty()) {
    r.acao = ObservacaoLivrosNaSaida::Acao::Clique;
  } else if (tipoAnterior != "1" && tipoNovo == "1") {
    r.acao = ObservacaoLivrosNaSaida::Acao::Marca;
    r.marcada = !habilitaCheck;
  } else if (tipoAnterior == "1" && tipoNovo != "1") {
    r.acao = ObservacaoLivrosNaSaida::Acao::Clique;
  }
  return r;
}

void LimpaObservacaoLivros(ObservacaoLivrosItem& obs) {
  obs.imprime = 0;
  obs.cst = rtl::Variant();
  obs.aliquota = 0;
  obs.aliquotaReducao = 0;
  obs.base = 0;
  obs.valor = 0;
}

bool StRetidoEhValorSt(const rtl::Variant& formato) {
  if (formato.IsNull()) return false;
  const double f = formato.AsFloat();
  return f == 1 || f == 2;
}

std::string SqlFormatoIcmsStRetido() {
  return "SELECT CODIGO, DESCRICAO FROM (\n"
         "  SELECT 0 ORDEM, NULL CODIGO, NULL DESCRICAO FROM ZELTA.DUAL\n"
         "  UNION ALL\n"
         "  SELECT 1 ORDEM, CODIGO, DESCRICAO FROM ZELTA_FIS.VW_FORMATO_ICMS_ST_RETIDO) F\n"
         " ORDER BY ORDEM, CODIGO";
}

}  // namespace itementrada
