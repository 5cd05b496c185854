// "&Fechar Nota" and "&Reabrir Nota": the checks against the tax authority, the stock
// inventories, the tax assessments and the payables' approval; the database's validation and
// the situation it leaves; and the hub's notice of a closed or reopened note. Everything a
// closing writes after its checks runs in one transaction with the save of the note, so a
// refusal or a failed notice leaves the note, its return lots, receptions and payables as
// they were.
#include <cctype>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "edoc/manager/U_ControleTipoDocumento.h"
#include "frame/DataModuleLibrary.h"
#include "frame/services/RetornoManager.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/services/Webhooks.API.Reclassificacao.h"
#include "inbound/ImportacaoNotaEntrada.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "platform/data/DBTables.h"
#include "platform/edockit/SpdCTe.h"
#include "platform/edockit/SpdNFe.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/xml/XmlDom.h"

using namespace vcl;

namespace {

std::string Txt(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Num(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

rtl::Variant Valor(const std::string& sql,
                   std::initializer_list<std::pair<const char*, rtl::Variant>> binds) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  return q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
}

void Executa(const std::string& sql,
             std::initializer_list<std::pair<const char*, rtl::Variant>> binds) {
  data::TQuery q(&Database1());
  q.SetSQLText(sql);
  for (const auto& [nome, valor] : binds) q.ParamByName(nome)->SetValue(valor);
  q.ExecSQL();
}

// Stops the action: the message, then the silent abort.
[[noreturn]] void Para(const std::string& mensagem, TMsgDlgType tipo = mtError) {
  MessageDlg(mensagem, tipo, {mbOK});
  rtl::Abort();
}

// The answer's own status (the root's cStat and xMotivo): the authorisation protocol inside a
// cancelled document's answer carries the 100 of its original authorisation.
struct TSituacaoSefaz {
  int cStat = 0;
  std::string xMotivo;
};
TSituacaoSefaz SituacaoDaResposta(const std::string& resposta) {
  TSituacaoSefaz s;
  xml::Document d;
  d.LoadFromString(resposta);
  for (xml::Node c = d.DocumentElement().FirstChild(); c; c = c.NextSibling()) {
    if (!c.IsElement()) continue;
    xml::Node t = c.FirstChild();
    const std::string texto = t && t.IsTextLike() ? std::string(t.Value()) : std::string();
    if (c.LocalName() == "cStat") s.cStat = static_cast<int>(rtl::StrToIntDef(texto, 0));
    if (c.LocalName() == "xMotivo") s.xMotivo = texto;
  }
  return s;
}

xml::Node FilhoXml(xml::Node n, std::string_view nome) {
  for (xml::Node c = n ? n.FirstChild() : xml::Node(); c; c = c.NextSibling())
    if (c.IsElement() && c.LocalName() == nome) return c;
  return {};
}
std::string TextoXml(xml::Node n, std::string_view nome) {
  const xml::Node c = FilhoXml(n, nome);
  const xml::Node t = c ? c.FirstChild() : xml::Node();
  return t && t.IsTextLike() ? std::string(t.Value()) : std::string();
}

// The event's own answer inside the lot's (128 "Lote de Evento Processado").
struct TRetornoEvento {
  std::string cStat, xMotivo, nProt;
};
TRetornoEvento RetornoDoEvento(const std::string& resposta) {
  xml::Document d;
  d.LoadFromString(resposta);
  const xml::Node inf = FilhoXml(FilhoXml(d.DocumentElement(), "retEvento"), "infEvento");
  if (!inf) return {TextoXml(d.DocumentElement(), "cStat"), TextoXml(d.DocumentElement(), "xMotivo"), ""};
  return {TextoXml(inf, "cStat"), TextoXml(inf, "xMotivo"), TextoXml(inf, "nProt")};
}

constexpr const char* kSqlInventario =
    "SELECT DISTINCT IP.ID_INVENTARIO\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA NE\n"
    "  JOIN ZELTA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
    "  JOIN ZELTA_MAT.MATERIAL MA ON MA.CODIGO_MATERIAL = IE.CODIGO_MATERIAL\n"
    "  JOIN ZELTA_VEN.PRODUTO PR ON PR.CODIGO_MATERIAL = MA.CODIGO_MATERIAL\n"
    "  JOIN ZELTA_PCP.INVENTARIO_PRODUTO IP ON IP.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO\n"
    "  JOIN ZELTA_PCP.INVENTARIO I ON I.ID_INVENTARIO = IP.ID_INVENTARIO\n"
    "  JOIN ZELTA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO\n"
    "  JOIN ZELTA_PCP.PARAMETROS P ON P.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
    "  JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
    "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
    "   AND A.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
    "   AND C.ATUALIZA_ESTOQUE_ENTRADA = 'N'\n"
    "   AND I.SITUACAO = 2\n"
    "   AND ((:ACAO = 'Fechar'\n"
    "         AND ((P.UTILIZA_DATA_BASE_INVENTARIO = 1\n"
    "               AND NE.DATA_ENTRADA < TRUNC(I.DATA_BASE_ESTOQUE))\n"
    "           OR (NVL(P.UTILIZA_DATA_BASE_INVENTARIO, 0) = 0\n"
    "               AND NE.DATA_ENTRADA < TRUNC(I.DATA_FIM_CONTAGEM))))\n"
    "     OR (:ACAO = 'Reabrir'\n"
    "         AND ((P.UTILIZA_DATA_BASE_INVENTARIO = 1\n"
    "               AND NE.DATA_ENTRADA <= I.DATA_BASE_ESTOQUE)\n"
    "           OR (NVL(P.UTILIZA_DATA_BASE_INVENTARIO, 0) = 0\n"
    "               AND (NE.DATA_ENTRADA < TRUNC(I.DATA_FIM_CONTAGEM)\n"
    "                 OR (NE.DATA_ENTRADA = TRUNC(NE.DATA_CRIACAO)\n"
    "                     AND NE.DATA_CRIACAO <= I.DATA_FIM_CONTAGEM))))))\n"
    " ORDER BY IP.ID_INVENTARIO";

constexpr const char* kSqlApuracao =
    "SELECT (SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA IE\n"
    "          JOIN ZELTA_FIS.V_NOTA_ENTRADA_ICMS V ON V.ID_ITEM_NOTA = IE.SEQUENCIAL_ITEM_ENTRADA\n"
    "         WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
    "           AND EXISTS (SELECT 1 FROM ZELTA_FIS.APURACAO_ICMS A\n"
    "                        WHERE A.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
    "                          AND A.DATA_FECHAMENTO IS NOT NULL\n"
    "                          AND V.DATA_ENTRADA BETWEEN A.DATA_INICIAL AND A.DATA_FINAL))\n"
    "         APURACAO_ICMS_IPI,\n"
    "       (SELECT COUNT(*) FROM ZELTA_MAT.ITEM_ENTRADA IE\n"
    "          JOIN ZELTA_FIS.V_NOTA_ENTRADA_PIS_COFINS V\n"
    "            ON V.ID_ITEM_NOTA = IE.SEQUENCIAL_ITEM_ENTRADA\n"
    "         WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
    "           AND EXISTS (SELECT 1 FROM ZELTA_FIS.APURACAO_PIS_COFINS A\n"
    "                        WHERE A.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
    "                          AND A.DATA_FECHAMENTO IS NOT NULL\n"
    "                          AND V.DATA_ENTRADA BETWEEN A.DATA_INICIAL AND A.DATA_FINAL))\n"
    "         APURACAO_PIS_COFINS\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA NE\n"
    " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :NOTA";

// The note's payables for the approval check: those of its due dates, or, without due dates,
// those that name the note.
constexpr const char* kSqlTitulosAprovacao =
    "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.SITUACAO_APROVACAO,\n"
    "       NVL(E.NECESSITA_APROVACAO, 0) NECESSITA_APROVACAO, E.ID_TIPO_ALCADA\n"
    "  FROM ZELTA_FIN.TITULO_PAGAR T\n"
    "  LEFT JOIN ZELTA_FIN.ESPECIE_TITULO E\n"
    "    ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    " WHERE (T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR\n"
    "                                       FROM ZELTA_MAT.VENCIMENTOS_NOTA V\n"
    "                                      WHERE V.SEQUENCIAL_NOTA_ENTRADA = :NOTA)\n"
    "        OR (T.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
    "            AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.VENCIMENTOS_NOTA V\n"
    "                             WHERE V.SEQUENCIAL_NOTA_ENTRADA = :NOTA)))\n"
    "   AND NVL(T.SITUACAO_APROVACAO, 'N') <> 'C'\n"
    "   AND NVL(T.ORIGEM, ' ') NOT IN ('A', 'T')\n"
    " ORDER BY T.SEQUENCIAL_TITULO_PAGAR";

constexpr const char* kSqlAlcadaUsuario =
    "SELECT COUNT(*) FROM ZELTA_GER.ALCADA_HIERARQUIA H\n"
    "  JOIN ZELTA_GER.ALCADA A ON A.ID_ALCADA = H.ID_ALCADA\n"
    "  JOIN ZELTA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = H.CODIGO_FUNCIONARIO\n"
    " WHERE H.TIPO IN ('V', 'A')\n"
    "   AND UPPER(F.USERNAME) = UPPER(:USUARIO)\n"
    "   AND A.ID_TIPO_ALCADA = :TIPO";

// The return lots of the bulletins the note receives.
constexpr const char* kSqlLotesDevolucao =
    "SELECT L.ID_LOTE_DEVOLUCAO FROM ZELTA_VEN.LOTE_DEVOLUCAO L\n"
    "  JOIN ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
    "    ON B.ID_BOLETIM_OCORRENCIA_DEV = L.ID_BOLETIM_OCORRENCIA_DEV\n"
    " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
    "   AND EXISTS (SELECT 1 FROM ZELTA_MAT.NOTA_SAIDA NS\n"
    "                WHERE NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO)";

constexpr const char* kSqlNotaDevolucao =
    "SELECT NF.SITUACAO FROM ZELTA_MAT.ENTRADA_NOTA_DEVOLUCAO E\n"
    "  JOIN ZELTA_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_DEVOLUCAO = E.SEQUENCIAL_NOTA_DEVOLUCAO\n"
    "  JOIN ZELTA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
    " WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA";

constexpr const char* kSqlItemComposto =
    "SELECT 1 FROM ZELTA_MAT.ITEM_ENTRADA_COMPOSTO I\n"
    "  JOIN ZELTA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA\n"
    "  JOIN ZELTA_MAT.MATERIAL MI ON MI.CODIGO_MATERIAL = IE.CODIGO_MATERIAL\n"
    "  JOIN ZELTA_VEN.PRODUTO PI ON PI.CODIGO_MATERIAL = MI.CODIGO_MATERIAL\n"
    "  JOIN ZELTA_MAT.MATERIAL MC ON MC.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "  JOIN ZELTA_VEN.PRODUTO PC ON PC.CODIGO_MATERIAL = MC.CODIGO_MATERIAL\n"
    "  JOIN ZELTA_MAT.CONTA_CORRENTE_ESTOQUE CC ON CC.SEQUENCIAL_MATERIAL = I.SEQUENCIAL_ESTOQUE\n"
    "  JOIN ZELTA_FIS.TIPO_ITEM_EFD T ON T.ID_TIPO_ITEM_EFD = MC.ID_TIPO_ITEM_EFD\n"
    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA";

constexpr const char* kSqlRessarcimento =
    "SELECT NVL(SUM(R.VALOR_ABERTO - R.RESSARCIMENTO_ABERTO), 0) TOTAL_SALDO_COMPENSAR,\n"
    "       NVL(SUM(R.VALOR - R.RESSARCIMENTO_ABERTO), 0) SALDO_ADIANTAMENTO\n"
    "  FROM (SELECT T.VALOR,\n"
    "               T.VALOR - (NVL((SELECT SUM(V.VALOR_PAGO) FROM ZELTA_MAT.VENCIMENTOS_NOTA V\n"
    "                                WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR),"
    " 0)\n"
    "                 + ZELTA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO("
    "T.SEQUENCIAL_TITULO_PAGAR)\n"
    "                 + ZELTA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO("
    "AF.ID_ADIANTAMENTO_FORNECEDOR)) VALOR_ABERTO,\n"
    "               NVL((SELECT SUM(ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO("
    "AR.SEQUENCIAL_TITULO_RECEBER))\n"
    "                      FROM ZELTA_FIN.ADIANTAMENTO_RESARCIMENTO AR\n"
    "                     WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR),"
    " 0) RESSARCIMENTO_ABERTO\n"
    "          FROM ZELTA_FIN.TITULO_PAGAR T\n"
    "          JOIN ZELTA_FIN.ADIANTAMENTO_FORNECEDOR AF\n"
    "            ON AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "         WHERE T.ORIGEM IN ('A', 'T')\n"
    "           AND T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) R\n"
    " WHERE R.VALOR_ABERTO - R.RESSARCIMENTO_ABERTO > 0";

}  // namespace

// ------------------------------------------------------------------- small queries

namespace {
// The situation's text, where the window's query carries it.
void DescricaoSituacao(data::TDataSet& n, const rtl::Variant& texto) {
  if (data::TField* f = n.FindField("DESCRICAO_SITUACAO")) f->SetValue(texto);
}
}  // namespace

std::string TF_Nota_Entrada_Detalhe_Novo::DescricaoSituacaoSefaz(const std::string& letra) {
  if (letra == "A") return "AUTORIZADA";
  if (letra == "C") return "CANCELADA";
  return "DENEGADA";
}

std::string TF_Nota_Entrada_Detalhe_Novo::UFPorCodigoOrgao(int codigoOrgao) {
  return Txt(Valor("select uf from ZELTA_MAT.estado where codigo_orgao_sefaz = :pcodigo_orgao_sefaz",
                   {{"pcodigo_orgao_sefaz", rtl::Variant(static_cast<double>(codigoOrgao))}}));
}

bool TF_Nota_Entrada_Detalhe_Novo::ExisteItemEntradaComposto(double nota) {
  return !Valor(kSqlItemComposto, {{"NOTA", rtl::Variant(nota)}}).IsNull();
}

std::string TF_Nota_Entrada_Detalhe_Novo::retornaSituacaoNfe(double nota) {
  const rtl::Variant s = Valor(
      "SELECT NF.SITUACAO FROM ZELTA_MAT.NOTA_ENTRADA N\n"
      "  JOIN ZELTA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
      " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA",
      {{"NOTA", rtl::Variant(nota)}});
  return s.IsNull() ? std::string("D") : Txt(s);
}

bool TF_Nota_Entrada_Detalhe_Novo::VerificaInventarioFinalizado(const std::string& acao) {
  const double nota = ImportandoXML ? SequenceNotaEntradaImportacao : SequencialNota();
  const rtl::Variant id =
      Valor(kSqlInventario, {{"NOTA", rtl::Variant(nota)}, {"ACAO", rtl::Variant(acao)}});
  if (id.IsNull()) return false;
  MessageDlg("Atenção! Não é possível " + acao + " a Nota pois existe o Inventário " +
                 rtl::FormatFloat("0", Num(id)) +
                 " finalizado com data posterior a data de Entrada da Nota.",
             mtError, {mbOK});
  return true;
}

bool TF_Nota_Entrada_Detalhe_Novo::VerificaApuracaoFechada(double nota) {
  data::TQuery q(&Database1());
  q.SetSQLText(kSqlApuracao);
  q.ParamByName("NOTA")->SetAsFloat(nota);
  q.Open();
  if (q.IsEmpty()) return false;
  const bool icms = Num(q.FieldByName("APURACAO_ICMS_IPI")->Value()) > 0;
  const bool pis = Num(q.FieldByName("APURACAO_PIS_COFINS")->Value()) > 0;
  std::string mensagem;
  if (icms && pis)
    mensagem =
        "Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já "
        "estão fechadas. Por favor, reabra as apurações para prosseguir com a reabertura da Nota!";
  else if (icms)
    mensagem =
        "Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. "
        "Por favor, reabra a apuração para prosseguir com a reabertura da Nota!";
  else if (pis)
    mensagem =
        "Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está "
        "fechada. Por favor, reabra a apuração para prosseguir com a reabertura da Nota!";
  else
    return false;
  MessageDlg(mensagem, mtError, {mbOK});
  return true;
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaRegraFinanceira() {
  if (Q_BO->Active() && !Q_BO->IsEmpty() && GRB_RegraFinanceira->Visible() &&
      cxDB_RegraFinanceira->ItemIndex() < 0)
    Para("Atenção! Para continuar escolha a Regra Financeira na aba Dados!", mtWarning);
}

void TF_Nota_Entrada_Detalhe_Novo::CalculaRessarcimento() {
  double valor = 0;
  if (V_Ressarcimento_Automatico != "N" && !V_Ressarcimento_Automatico.empty()) {
    data::TQuery r(&Database1());
    r.SetSQLText(kSqlRessarcimento);
    r.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(SequencialNota());
    r.Open();
    valor = r.IsEmpty() ? 0 : Num(r.FieldByName("TOTAL_SALDO_COMPENSAR")->Value());
    if (V_Ressarcimento_Automatico == "P" && valor > 0 &&
        Num(MainTable->FieldByName("VALOR_RESSARCIMENTO")->Value()) == 0) {
      const std::string formato = "#,###,##0.00";
      if (MessageDlg("O(s) adiantamentos(s) selecionados(s) de (R$ " +
                         rtl::FormatFloat(formato, Num(r.FieldByName("SALDO_ADIANTAMENTO")->Value())) +
                         ") ultrapassam o Valor do Acerto (R$ " +
                         rtl::FormatFloat(formato, Num(MainTable->FieldByName("VALOR_TOTAL")->Value())) +
                         "), restando um Saldo a Compensar de (R$ " +
                         rtl::FormatFloat(formato, valor) +
                         ").  Deseja gerar um ressarcimento neste valor?",
                     mtConfirmation, mbYesNo) != mrYes)
        valor = 0;
    }
  }
  if (!MainTable->Editing()) MainTable->Edit();
  MainTable->FieldByName("VALOR_RESSARCIMENTO")->SetAsFloat(valor);
}

// ------------------------------------------------------------------- tax authority

void TF_Nota_Entrada_Detalhe_Novo::ConfereSituacaoSefazFechamento() {
  data::TQuery& n = *MainTable;
  const std::string chave = Txt(n.FieldByName("CHAVE_ACESSO_NFE")->Value());
  const std::string especie = Upper(Txt(n.FieldByName("ESPECIE")->Value()));
  if (Num(LeConfiguracao("valida_situacao_ne_fechamento")) != 1 || chave.empty() ||
      (especie != "NFE" && especie != "CTE"))
    return;
  const std::string numero = rtl::FormatFloat("0", Num(n.FieldByName("NOTA_ENTRADA")->Value()));
  const std::string prefixo = "Nota de Entrada " + numero + ", Chave de Acesso " + chave;
  // The import hears a refusal as an error of its own.
  auto recusa = [&](const std::string& mensagem) {
    if (ImportandoXML) throw rtl::Exception(mensagem);
    Para(mensagem);
  };
  const int empresa = static_cast<int>(Num(n.FieldByName("CODIGO_EMPRESA")->Value()));
  TSituacaoSefaz s;
  try {
    std::string resposta;
    const std::string uf = UFPorCodigoOrgao(static_cast<int>(rtl::StrToIntDef(chave.substr(0, 2), 0)));
    if (especie == "NFE") {
      std::unique_ptr<edockit::TspdNFe> c = CriaComponenteNFe(empresa);
      c->CNPJ = chave.size() >= 20 ? chave.substr(6, 14) : std::string();
      c->UF = uf;
      resposta = c->ConsultarNF(chave);
    } else {
      std::unique_ptr<edockit::TspdCTe> c = CriaComponenteCTe(empresa);
      c->CNPJ = chave.size() >= 20 ? chave.substr(6, 14) : std::string();
      c->UF = uf;
      resposta = c->ConsultarCT(chave);
    }
    TRetornoManager retorno;
    LerRetornoConsultaDFe(resposta, retorno);
    s = SituacaoDaResposta(resposta);
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception&) {
    recusa(prefixo +
           " não pode ser fechada: não foi possível consultar a sua situação na sefaz. Verifique "
           "a conexão e tente novamente!");
  }
  int cStat = s.cStat == 653 ? 3 : s.cStat;
  std::string letra;
  RetornaSituacaoCStat(cStat, letra);
  const bool denegada = letra == "G" || cStat == 110 || cStat == 205 || cStat == 301 ||
                        cStat == 302 || cStat == 303;
  const bool cancelada = letra == "C";
  qryConsultaSituacaoChave_ = Valor(
      "SELECT ID_MDECONSULTARETORNO FROM ZELTA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = :CHAVE",
      {{"CHAVE", rtl::Variant(chave)}});
  if (cancelada || denegada) {
    const std::string palavra = cancelada ? "CANCELADA" : "DENEGADA";
    // The intake shows what the authority said even though the note stays as it was.
    if (!qryConsultaSituacaoChave_.IsNull())
      data::EmPasso(Database1(), [&] {
        Executa(
            "UPDATE ZELTA_FIS.MDE_CONSULTARETORNO SET situacao_nfe = :SITUACAO,"
            " DATA_SITUACAO_NFE = SYSDATE WHERE id_mdeconsultaretorno = :id_mdeconsultaretorno",
            {{"SITUACAO", rtl::Variant(palavra)},
             {"id_mdeconsultaretorno", qryConsultaSituacaoChave_}});
      });
    recusa(prefixo + " não pode ser fechada, pois encontra-se com a situação na sefaz de: " +
           palavra + "!");
  }
  if (letra != "A")
    recusa(prefixo + " não pode ser fechada, pois a sefaz não confirmou a sua autorização: " +
           std::to_string(s.cStat) + " - " + s.xMotivo + "!");
  if (!ImportandoXML && especie == "NFE" && !qryConsultaSituacaoChave_.IsNull())
    ConfirmaOperacao(chave, numero);
}

void TF_Nota_Entrada_Detalhe_Novo::ConfirmaOperacao(const std::string& chave,
                                                    const std::string& numero) {
  if (!Valor("SELECT 1 FROM ZELTA_NFE.HISTORICO_MANIFESTO WHERE CHAVE_ACESSO = :CHAVE"
             " AND EVENTO = '1'",
             {{"CHAVE", rtl::Variant(chave)}})
           .IsNull())
    return;
  const std::string prefixo =
      "Nota de Entrada " + numero + ", Chave de Acesso " + chave + " não pode ser manifestada";
  data::TQuery& n = *MainTable;
  const int empresa = static_cast<int>(Num(n.FieldByName("CODIGO_EMPRESA")->Value()));
  const std::string cnpj = Txt(Valor("SELECT CNPJ FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                                     {{"E", rtl::Variant(static_cast<double>(empresa))}}));
  std::string resposta;
  TRetornoManager retorno;
  try {
    std::unique_ptr<edockit::TspdNFe> c = CriaComponenteNFe(empresa);
    std::string dataHora;
    FormataDataHoraUTC("", dataHora, DataServidor());
    resposta = c->EnviarManifestacaoDestinatario(1, chave, "91", RetornaFusoHorario(c->UF), 1,
                                                 dataHora, "Confirmação Manifesto", cnpj);
    LerRetornoSefaz(resposta, retorno);
    const TRetornoEvento evento = RetornoDoEvento(resposta);
    retorno.situacao = evento.cStat;
    retorno.descricaoSituacao = evento.xMotivo;
    retorno.protocoloCancelamento = evento.nProt;
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception&) {
    Para(prefixo +
         " pelo seguinte motivo: não foi possível comunicar com a sefaz. Verifique a conexão e "
         "tente novamente!");
  }
  if (retorno.situacao != "135")
    Para(prefixo + " pelo seguinte motivo: " + retorno.descricaoSituacao + "!");
  // Registered at the authority: the history stays whatever the closing decides later.
  data::EmPasso(Database1(), [&] {
    Executa(
        "INSERT INTO ZELTA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO,"
        " DATA_EVENTO, EVENTO, JUSTIFICATIVA, USUARIO, WEBSERVICE_RETORNO, PROTOCOLO)"
        " VALUES (ZELTA_NFE.SQ_HISTORICO_MANIFESTO.NEXTVAL, :CHAVE, SYSDATE, '1', NULL,"
        " :USUARIO, :RETORNO, :PROTOCOLO)",
        {{"CHAVE", rtl::Variant(chave)},
         {"USUARIO", rtl::Variant(UsuarioAtual())},
         {"RETORNO", rtl::Variant(resposta)},
         {"PROTOCOLO", retorno.protocoloCancelamento.empty()
                           ? rtl::Variant()
                           : rtl::Variant(retorno.protocoloCancelamento)}});
  });
}

// ------------------------------------------------------------------- the action

void TF_Nota_Entrada_Detalhe_Novo::MarcaLotesDevolucao(bool fim) {
  const double nota = ImportandoXML ? SequenceNotaEntradaImportacao : SequencialNota();
  Executa(std::string("UPDATE ZELTA_VEN.LOTE_DEVOLUCAO SET ") +
              (fim ? "DATA_FIM_PROCESSO = SYSDATE, USUARIO_FIM_PROCESSO = :USUARIO"
                   : "DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL") +
              " WHERE ID_LOTE_DEVOLUCAO IN (" + kSqlLotesDevolucao + ")",
          fim ? std::initializer_list<std::pair<const char*, rtl::Variant>>{
                    {"USUARIO", rtl::Variant(UsuarioAtual())}, {"NOTA", rtl::Variant(nota)}}
              : std::initializer_list<std::pair<const char*, rtl::Variant>>{
                    {"NOTA", rtl::Variant(nota)}});
}

void TF_Nota_Entrada_Detalhe_Novo::ConfereSituacaoAtual(const std::string& lida, bool trava) {
  const double nota = ImportandoXML ? SequenceNotaEntradaImportacao : SequencialNota();
  const rtl::Variant atual =
      Valor(std::string("SELECT SITUACAO FROM ZELTA_MAT.NOTA_ENTRADA"
                        " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA") +
                (trava ? " FOR UPDATE" : ""),
            {{"NOTA", rtl::Variant(nota)}});
  if (Txt(atual) == lida) return;
  if (Database1().InTransaction()) Database1().Rollback();
  Para("A Nota de Entrada " +
       rtl::FormatFloat("0", Num(MainTable->FieldByName("NOTA_ENTRADA")->Value())) +
       " foi alterada por outro usuário enquanto estava aberta (situação atual: " +
       (atual.IsNull() ? std::string("excluída") : Txt(atual)) +
       "). Feche a nota e abra-a novamente.");
}

TF_Nota_Entrada_Detalhe_Novo::TSituacaoNota TF_Nota_Entrada_Detalhe_Novo::GuardaSituacao() const {
  const data::TQuery& n = *MainTable;
  const data::TField* descricao = n.FindField("DESCRICAO_SITUACAO");
  return {n.FieldByName("SITUACAO")->Value(),
          descricao ? descricao->Value() : rtl::Variant(),
          n.FieldByName("USUARIO_BAIXA_DIVERGENCIA")->Value(),
          n.FieldByName("DATA_BAIXA_DIVERGENCIA")->Value(),
          n.FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN")->Value(),
          n.FieldByName("VALOR_RESSARCIMENTO")->Value()};
}

void TF_Nota_Entrada_Detalhe_Novo::RestauraSituacao(const TSituacaoNota& s) {
  data::TQuery& n = *MainTable;
  if (!n.Editing()) n.Edit();
  n.FieldByName("SITUACAO")->SetValue(s.situacao);
  DescricaoSituacao(n, s.descricao);
  n.FieldByName("USUARIO_BAIXA_DIVERGENCIA")->SetValue(s.usuario);
  n.FieldByName("DATA_BAIXA_DIVERGENCIA")->SetValue(s.data);
  n.FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN")->SetValue(s.justificativa);
  n.FieldByName("VALOR_RESSARCIMENTO")->SetValue(s.ressarcimento);
}

bool TF_Nota_Entrada_Detalhe_Novo::FechaAoGravar() {
  if (!MainTable->FieldByName("DATA_BAIXA_DIVERGENCIA")->IsNull() || !b_conferir_nota->Enabled())
    return false;
  b_conferir_nota->Click();
  EnviaWebHooks = "N";
  return true;
}

void TF_Nota_Entrada_Detalhe_Novo::b_conferir_notaClick(TObject*) {
  // The closing changes no setting: the install's are read once for it.
  TConfiguracaoDaOperacao configuracao;
  const bool fechar = b_conferir_nota->Caption() == "&Fechar Nota";
  Tipo_Operacao = "N";
  EnviaWebHooks = "N";
  data::TQuery& n = *MainTable;
  data::TDatabase& db = Database1();
  const std::string situacaoLida = Situacao();
  // A new note has no stored row yet: it is checked once saved, in the closing's transaction.
  if ((SequencialNota() != 0 && n.State() != data::dsInsert) || ImportandoXML)
    ConfereSituacaoAtual(situacaoLida, false);

  if (fechar) ConfereSituacaoSefazFechamento();
  const double nota = ImportandoXML ? SequenceNotaEntradaImportacao : SequencialNota();

  if (fechar && GroupBox6->Visible()) {
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetValue(n.FieldByName("CODIGO_EMPRESA")->Value());
    Q_Parametros->Open();
    const double limite =
        Q_Parametros->IsEmpty() ? 0 : Num(Q_Parametros->FieldByName("LIMITE_QUEBRA_PESO")->Value());
    data::TQuery b(&db);
    b.SetSQLText(
        "SELECT B.GERA_RECEPCAO_FISICA, M.QUEBRA_PESO FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
        "  JOIN ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA M\n"
        "    ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA\n"
        " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV");
    b.ParamByName("NOTA")->SetAsFloat(nota);
    b.Open();
    if (!b.IsEmpty() && Num(b.Fields()[0]->Value()) == 0 && Num(b.Fields()[1]->Value()) == 1 &&
        limite > 0 &&
        !Valor("SELECT 1 FROM TABLE(ZELTA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(:SEQUENCIAL_NOTA))"
               " WHERE DIFERENCA_AJUSTE_MANUAL >= 1",
               {{"SEQUENCIAL_NOTA", rtl::Variant(nota)}})
             .IsNull()) {
      if (!ImportandoXML)
        Para("Existe divergência, por favor verificar na aba conferência, detalhes da recepção "
             "física (Diferença)!");
      encontrouDivergencia = true;
    }
  }
  if (!n.FieldByName("IMPORTACAO_QUORVEX_API")->IsNull())
    Para("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para "
         "manutenção utilizar o cadastro de Manutenção Nota Entrada! ");
  VerificaRegraFinanceira();
  if (!ImportandoXML && n.FieldByName("DATA_EMISSAO")->IsNull())
    Para("Data de Emissão deve ser preenchida! ");
  if (Editando()) {
    Grava();
    n.Edit();
  }
  if (Num(n.FieldByName("IMPORTADA")->Value()) == 1) b_gera_tributacaoClick(nullptr);
  if (Txt(n.FieldByName("ORIGEM")->Value()) == "A")
    Para("Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser "
         "reaberta. Por favor Verifique.",
         mtWarning);

  // From here on everything goes with the save: a refusal undoes it all.
  if (!db.InTransaction()) db.StartTransaction();
  try {
    ConfereSituacaoAtual(situacaoLida, true);
    data::TQuery dev(&db);
    dev.SetSQLText(kSqlNotaDevolucao);
    dev.ParamByName("NOTA")->SetAsFloat(nota);
    dev.Open();
    for (; !dev.Eof(); dev.Next()) {
      const std::string s = Txt(dev.Fields()[0]->Value());
      if (s != "C" && situacaoLida == "F")
        Para("Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de "
             "Devolução. \r\nPor favor, verifique!");
      if (s == "C") {
        if (!n.Editing()) n.Edit();
        n.FieldByName("IMPORTADA")->SetAsFloat(0);
      }
    }
    MarcaLotesDevolucao(true);

    const TSituacaoNota antes = GuardaSituacao();
    mostraDivergencias_ = false;
    if (fechar) {
      if (VerificaInventarioFinalizado("Fechar")) rtl::Abort();
      Verifica_Divergencia();
      Tipo_Operacao = "I";
    } else {
      ReabreNota();
    }
    try {
      Grava();
      n.Edit();
    } catch (const rtl::EAbort&) {
      throw;
    } catch (...) {
      const std::exception_ptr primeiro = std::current_exception();
      if (!antes.situacao.IsNull()) RestauraSituacao(antes);
      EnviaWebHooks = "N";
      try {
        Grava();
        n.Edit();
      } catch (...) {
        // The first error is the one the clerk must see.
      }
      std::rethrow_exception(primeiro);
    }
  } catch (...) {
    if (db.InTransaction()) db.Rollback();
    throw;
  }
  MostraDivergenciasVerificadas(nota);

  const std::string s = Situacao();
  ReabreDaNota(*Q_DivergenciaRecepcaoFisica);
  ReabreDaNota(*Q_DivergenciaRecepcaoFisicaDet);
  const bool editavel = s != "F" && s != "C" && s != "R" && s != "O";
  ativaDesativaTela(editavel);
  if (editavel) verificaPropriedadeRural();
  b_baixar->SetEnabled(s == "D" || s == "V");
  exibeConsultaChaveAcesso();
  controlaModalidadeTransporte();
}

void TF_Nota_Entrada_Detalhe_Novo::MostraDivergenciasVerificadas(double nota) {
  if (!avisoCustoMedio_.empty()) {
    const std::string aviso = avisoCustoMedio_;
    avisoCustoMedio_.clear();
    MessageDlg("Não foi possível atualizar o custo médio unitário dos itens; a nota ficou com "
               "advertências: " + aviso,
               mtWarning, {mbOK});
  }
  const bool mostra = mostraDivergencias_;
  mostraDivergencias_ = false;
  if (mostra && AbreConsultaDivergencia) AbreConsultaDivergencia(nota);
}

void TF_Nota_Entrada_Detalhe_Novo::Verifica_Divergencia() {
  data::TQuery& n = *MainTable;
  const double nota = ImportandoXML ? SequenceNotaEntradaImportacao : SequencialNota();
  auto bloco = [&](const std::string& sql) {
    data::TQuery b(&Database1());
    b.SetSQLText(sql);
    b.ParamByName("SEQUENCIAL_NOTA")->SetAsFloat(nota);
    b.ExecSQL();
  };
  bloco("BEGIN ZELTA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(:SEQUENCIAL_NOTA); END;");
  bloco(
      "BEGIN ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE;"
      " ZELTA_FIN.PKG_TITULO_PAGAR.CONCATENA_ITENS_OBS_TITULO(:SEQUENCIAL_NOTA);"
      " ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE; END;");
  auto conta = [&](const char* tipo) {
    return Num(Valor("SELECT COUNT(*) FROM ZELTA_MAT.NOTA_ENTRADA_DIVERGENCIA"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND TIPO = :TIPO"
                     "   AND NVL(SITUACAO, 'P') <> 'R'",
                     {{"NOTA", rtl::Variant(nota)}, {"TIPO", rtl::Variant(tipo)}}));
  };
  const double obrigatorias = conta("O");
  bool advertencia = conta("A") > 0;
  if (Num(n.FieldByName("IMPORTADA")->Value()) == 1) {
    try {
      atualizaDadosCustoMedioUnitario();
    } catch (const std::exception& e) {
      // The clerk is told why the note ended with warnings.
      advertencia = true;
      avisoCustoMedio_ = e.what();
    }
  }
  if (!n.Editing()) n.Edit();
  if (obrigatorias > 0) {
    n.FieldByName("SITUACAO")->SetAsString("D");
    DescricaoSituacao(n, rtl::Variant(std::string("DIVERGÊNCIAS")));
  } else if (advertencia) {
    n.FieldByName("SITUACAO")->SetAsString("V");
    DescricaoSituacao(n, rtl::Variant(std::string("ADVERTÊNCIAS")));
  } else {
    n.FieldByName("SITUACAO")->SetAsString("F");
    DescricaoSituacao(n, rtl::Variant(std::string("FECHADA")));
    EnviaWebHooks = "S";
  }
  if (V_Ressarcimento_Automatico != "N" && !V_Ressarcimento_Automatico.empty())
    CalculaRessarcimento();
  if (obrigatorias > 0 || advertencia) {
    if (ImportandoXML)
      encontrouDivergencia = true;
    else
      mostraDivergencias_ = true;
  }
  ReabreDaNota(*Q_Compra);
  const std::string s = Txt(n.FieldByName("SITUACAO")->Value());
  b_reabrir->SetEnabled(false);
  b_baixar->SetEnabled(s == "V");
}

void TF_Nota_Entrada_Detalhe_Novo::ReabreNota() {
  data::TQuery& n = *MainTable;
  const double nota = SequencialNota();
  if (VerificaInventarioFinalizado("Reabrir")) rtl::Abort();
  if (VerificaApuracaoFechada(nota)) rtl::Abort();
  {
    data::TQuery b(&Database1());
    b.SetSQLText(
        "BEGIN ZELTA.PKG_RPL.ENABLE_REPLICATION_MODE;"
        " ZELTA_FIN.PKG_TITULO_PAGAR.APAGAR_ITENS_OBS_TITULO(:SEQUENCIAL_NOTA);"
        " ZELTA.PKG_RPL.DISABLE_REPLICATION_MODE; END;");
    b.ParamByName("SEQUENCIAL_NOTA")->SetAsFloat(nota);
    b.ExecSQL();
  }
  MarcaLotesDevolucao(false);
  Executa(
      "UPDATE ZELTA_VEN.RECEPCAO_PRODUTO SET DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL"
      " WHERE NUMERO_NOTA_ENTRADA = :NOTA_ENTRADA AND SERIE = :SERIE",
      {{"NOTA_ENTRADA", n.FieldByName("NOTA_ENTRADA")->Value()},
       {"SERIE", n.FieldByName("SERIE")->Value()}});
  const std::string origem = Txt(n.FieldByName("ORIGEM")->Value());
  if (Num(LeConfiguracao("aprovacao_pagamento")) == 1 &&
      (origem == "M" || origem == "D" || origem == "R")) {
    data::TQuery t(&Database1());
    t.SetSQLText(kSqlTitulosAprovacao);
    t.ParamByName("NOTA")->SetAsFloat(nota);
    t.Open();
    bool necessita = false, aprovados = false;
    std::vector<rtl::Variant> tipos;
    for (; !t.Eof(); t.Next()) {
      if (Num(t.FieldByName("NECESSITA_APROVACAO")->Value()) == 1) necessita = true;
      const std::string s = Txt(t.FieldByName("SITUACAO_APROVACAO")->Value());
      if (s == "V" || s == "A") aprovados = true;
      tipos.push_back(t.FieldByName("ID_TIPO_ALCADA")->Value());
    }
    const rtl::Variant empresa = n.FieldByName("CODIGO_EMPRESA")->Value();
    const double aprovaFechamento = Num(Valor(
        "SELECT APROVA_TITULO_FECHAMENTO_NOTA FROM ZELTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
        {{"E", empresa}}));
    const double criador = Num(Valor(
        "SELECT PERMITE_APROVACAO_CRIADOR FROM ZELTA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
        {{"E", empresa}}));
    const std::string mensagem =
        "Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o "
        "cancelamento da aprovação para depois reabrir a nota!";
    if (aprovaFechamento == 0 && criador == 0 && !necessita && aprovados) Para(mensagem);
    if (aprovaFechamento == 0 && criador == 1 && necessita && aprovados) {
      bool temAlcada = false;
      for (const rtl::Variant& tipo : tipos)
        if (!tipo.IsNull() &&
            Num(Valor(kSqlAlcadaUsuario,
                      {{"USUARIO", rtl::Variant(UsuarioAtual())}, {"TIPO", tipo}})) > 0)
          temAlcada = true;
      if (!temAlcada) Para(mensagem);
    }
  }
  if (!n.Editing()) n.Edit();
  n.FieldByName("SITUACAO")->SetAsString("A");
  DescricaoSituacao(n, rtl::Variant(std::string("Aberta")));
  n.FieldByName("USUARIO_BAIXA_DIVERGENCIA")->Clear();
  n.FieldByName("DATA_BAIXA_DIVERGENCIA")->Clear();
  n.FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN")->Clear();
  n.FieldByName("VALOR_RESSARCIMENTO")->SetAsFloat(0);
  Tipo_Operacao = "D";
  EnviaWebHooks = "S";
}

void TF_Nota_Entrada_Detalhe_Novo::EnviaReclassificacaoWebhook(bool Excluindo) {
  if (Excluindo) return;
  try {
    if (!RecursoIntegracaoHabilitado("QuorvexWebhooks", "Reclassificacao")) return;
    if (Tipo_Operacao != "I" && Tipo_Operacao != "D") return;
    if (EnviaWebHooks != "S") return;
    const double nota = ImportandoXML ? SequenceNotaEntradaImportacao : SequencialNota();
    if (!ExisteItemEntradaComposto(nota)) return;
    auto conector = std::make_unique<TReclassificacao>();
    const std::string r =
        conector->Post_Reclassificacao(rtl::FormatFloat("0", nota), Tipo_Operacao, "NF", "N");
    if (r != "OK") throw rtl::Exception(r);
    EnviaWebHooks = "N";
  } catch (const std::exception& e) {
    throw rtl::Exception(std::string("Erro ao comunicar com o WebHooks ") + e.what());
  }
}
