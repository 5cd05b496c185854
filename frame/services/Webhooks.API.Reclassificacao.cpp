#include "frame/services/Webhooks.API.Reclassificacao.h"

#include <cmath>

#include "frame/DataModuleLibrary.h"
#include "frame/services/Webhooks.API.Conn.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr const char* kApi = "QuorvexWebhooks";
constexpr const char* kRecurso = "Reclassificacao";

// The header and item statements of each kind. Items whose origin and destination are the
// same product are no reclassification; both lists come in a fixed order.
struct TConsultas {
  const char* tipo;
  const char* cabecalho;
  const char* itens;
};

constexpr TConsultas kConsultas[] = {
    {"FAT",
     "SELECT P.CODIGO_EMPRESA, P.DATA_EMISSAO DATA, 'ROM' || P.SEQUENCIAL_ROMANEIO DOCUMENTO\n"
     "  FROM ZELTA_VEN.PEDIDO P\n"
     " WHERE P.SEQUENCIAL_ROMANEIO = :ID_RECLASSIFICACAO AND :TIPO = 'FAT'\n"
     "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO IP\n"
     "                WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
     "                  AND IP.SEQ_CONTA_CORRENTE_ENTRADA IS NOT NULL)\n"
     " ORDER BY 2, 3, P.SEQUENCIAL_PEDIDO",
     "SELECT PO.CODIGO_PRODUTO CODIGO_PRODUTO_ORIGEM,\n"
     "       IPL.CODIGO_ALMOXARIFADO CODIGO_ALMOXARIFADO_ORIGEM, ' ' ID_ENDERECO_ORIGEM,\n"
     "       PD.CODIGO_PRODUTO CODIGO_PRODUTO_DESTINO,\n"
     "       IPL.CODIGO_ALMOXARIFADO CODIGO_ALMOXARIFADO_DESTINO, ' ' ID_ENDERECO_DESTINO,\n"
     "       COUNT(*) QUANTIDADE, SUM(IPL.PESO) PESO\n"
     "  FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.ITEM_PEDIDO IP, ZELTA_VEN.ITEM_PEDIDO_LOTE IPL,\n"
     "       ZELTA_VEN.PRODUTO PO, ZELTA_VEN.CONTA_CORRENTE_PRODUTO CCP, ZELTA_VEN.PRODUTO PD\n"
     " WHERE P.SEQUENCIAL_ROMANEIO = :ID_RECLASSIFICACAO AND :TIPO = 'FAT'\n"
     "   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
     "   AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
     "   AND PO.SEQUENCIAL_PRODUTO = IPL.SEQUENCIAL_PRODUTO\n"
     "   AND CCP.SEQUENCIAL_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA\n"
     "   AND PD.SEQUENCIAL_PRODUTO = CCP.SEQUENCIAL_PRODUTO\n"
     "   AND PO.CODIGO_PRODUTO <> PD.CODIGO_PRODUTO\n"
     " GROUP BY PO.CODIGO_PRODUTO, PD.CODIGO_PRODUTO, IPL.CODIGO_ALMOXARIFADO\n"
     " ORDER BY 1, 4"},
    {"NF",
     "SELECT NE.CODIGO_EMPRESA, NE.DATA_ENTRADA DATA, 'NE' || NE.SEQUENCIAL_NOTA_ENTRADA "
     "DOCUMENTO\n"
     "  FROM ZELTA_MAT.NOTA_ENTRADA NE\n"
     " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :ID_RECLASSIFICACAO AND :TIPO = 'NF'\n"
     "   AND EXISTS (SELECT 1\n"
     "                 FROM ZELTA_VEN.ITEM_RECEPCAO_PRODUTO IRP, ZELTA_VEN.COMPOSICAO C,\n"
     "                      ZELTA_VEN.PRODUTO PC, ZELTA_MAT.ITEM_ENTRADA IE\n"
     "                WHERE IRP.ID_RECEPCAO_PRODUTO = NE.ID_RECEPCAO_PRODUTO\n"
     "                  AND C.SEQUENCIAL_PRODUTO_FILHO = IRP.SEQUENCIAL_PRODUTO\n"
     "                  AND PC.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO\n"
     "                  AND IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
     "                  AND IE.CODIGO_MATERIAL = PC.CODIGO_MATERIAL)\n"
     " ORDER BY 2, 3",
     "SELECT PC.CODIGO_MATERIAL CODIGO_PRODUTO_ORIGEM,\n"
     "       IRP.CODIGO_ALMOXARIFADO CODIGO_ALMOXARIFADO_ORIGEM, ' ' ID_ENDERECO_ORIGEM,\n"
     "       PR.CODIGO_MATERIAL CODIGO_PRODUTO_DESTINO,\n"
     "       IRP.CODIGO_ALMOXARIFADO CODIGO_ALMOXARIFADO_DESTINO, ' ' ID_ENDERECO_DESTINO,\n"
     "       SUM(CASE WHEN PC.ROMANEIO_COMPOSICAO = 1\n"
     "                THEN (SELECT SUM(C2.QUANTIDADE) FROM ZELTA_VEN.COMPOSICAO C2\n"
     "                       WHERE C2.SEQUENCIAL_PRODUTO = PC.SEQUENCIAL_PRODUTO)\n"
     "                WHEN PR.UNIDADE = 'KG' THEN 1\n"
     "                WHEN NVL(IRP.QUANTIDADE, 0) = 0 THEN 1\n"
     "                ELSE IRP.QUANTIDADE END) QUANTIDADE,\n"
     "       SUM(IRP.PESO) PESO\n"
     "  FROM ZELTA_MAT.NOTA_ENTRADA NE, ZELTA_VEN.ITEM_RECEPCAO_PRODUTO IRP,\n"
     "       ZELTA_VEN.COMPOSICAO C, ZELTA_VEN.PRODUTO PC, ZELTA_VEN.PRODUTO PR\n"
     " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :ID_RECLASSIFICACAO AND :TIPO = 'NF'\n"
     "   AND IRP.ID_RECEPCAO_PRODUTO = NE.ID_RECEPCAO_PRODUTO\n"
     "   AND C.SEQUENCIAL_PRODUTO_FILHO = IRP.SEQUENCIAL_PRODUTO\n"
     "   AND PC.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO\n"
     "   AND PR.SEQUENCIAL_PRODUTO = IRP.SEQUENCIAL_PRODUTO\n"
     "   AND EXISTS (SELECT 1 FROM ZELTA_MAT.ITEM_ENTRADA IE\n"
     "                WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
     "                  AND IE.CODIGO_MATERIAL = PC.CODIGO_MATERIAL)\n"
     "   AND PC.CODIGO_MATERIAL <> PR.CODIGO_MATERIAL\n"
     " GROUP BY PC.CODIGO_MATERIAL, PR.CODIGO_MATERIAL, IRP.CODIGO_ALMOXARIFADO\n"
     " ORDER BY 1, 4"},
    {"OP",
     "SELECT T.CODIGO_EMPRESA, T.DATA_CRIACAO DATA, 'OP' || T.ID_TABELA_PCP DOCUMENTO\n"
     "  FROM ZELTA_PCP.TABELA_PCP T\n"
     " WHERE T.ID_TABELA_PCP = :ID_RECLASSIFICACAO AND :TIPO = 'OP' AND T.OPERACAO = 'C'\n"
     " ORDER BY 2, 3",
     "SELECT PO.CODIGO_PRODUTO CODIGO_PRODUTO_ORIGEM,\n"
     "       LE.CODIGO_ALMOXARIFADO CODIGO_ALMOXARIFADO_ORIGEM, ' ' ID_ENDERECO_ORIGEM,\n"
     "       PI.CODIGO_PRODUTO CODIGO_PRODUTO_DESTINO,\n"
     "       LE.CODIGO_ALMOXARIFADO CODIGO_ALMOXARIFADO_DESTINO, ' ' ID_ENDERECO_DESTINO,\n"
     "       COUNT(*) QUANTIDADE, SUM(LE.PESO) PESO\n"
     "  FROM ZELTA_PCP.TABELA_PCP T, ZELTA_PCP.ITEM_TABELA_PCP IT, ZELTA_PCP.ORDEM_PRODUCAO O,\n"
     "       ZELTA_PCP.LOTE_ENTRADA LE, ZELTA_VEN.PRODUTO PO, ZELTA_VEN.PRODUTO PI\n"
     " WHERE T.ID_TABELA_PCP = :ID_RECLASSIFICACAO AND :TIPO = 'OP' AND T.OPERACAO = 'C'\n"
     "   AND IT.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
     "   AND O.ID_ORDEM_PRODUCAO = IT.ID_ORDEM_PRODUCAO\n"
     "   AND LE.ID_ITEM_TABELA_PCP = IT.ID_ITEM_TABELA_PCP\n"
     "   AND PO.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO\n"
     "   AND PI.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
     "   AND PO.CODIGO_PRODUTO <> PI.CODIGO_PRODUTO\n"
     " GROUP BY PO.CODIGO_PRODUTO, PI.CODIGO_PRODUTO, LE.CODIGO_ALMOXARIFADO\n"
     " ORDER BY 1, 4"},
    {"EP",
     "SELECT T.CODIGO_EMPRESA, T.DATA_CRIACAO DATA, 'EP' || T.ID_TABELA_PCP DOCUMENTO\n"
     "  FROM ZELTA_PCP.TABELA_PCP T\n"
     " WHERE T.ID_TABELA_PCP = :ID_RECLASSIFICACAO AND :TIPO = 'EP'\n"
     "   AND EXISTS (SELECT 1 FROM ZELTA_PCP.ORDEM_PRODUCAO O, ZELTA_VEN.COMPOSICAO C\n"
     "                WHERE O.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
     "                  AND C.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO)\n"
     " ORDER BY 2, 3",
     "SELECT TO_CHAR(PF.CODIGO_MATERIAL) CODIGO_PRODUTO_ORIGEM,\n"
     "       M.CODIGO_ALMOXARIFADO CODIGO_ALMOXARIFADO_ORIGEM, ' ' ID_ENDERECO_ORIGEM,\n"
     "       PO.CODIGO_PRODUTO CODIGO_PRODUTO_DESTINO,\n"
     "       M.CODIGO_ALMOXARIFADO CODIGO_ALMOXARIFADO_DESTINO, ' ' ID_ENDERECO_DESTINO,\n"
     "       COUNT(*) QUANTIDADE, SUM(PD.PESO) PESO\n"
     "  FROM ZELTA_PCP.TABELA_PCP T, ZELTA_PCP.ORDEM_PRODUCAO O, ZELTA_VEN.COMPOSICAO C,\n"
     "       ZELTA_PCP.PESAGEM_DESOSSA PD, ZELTA_MAT.MOVIMENTO_ESTOQUE ME,\n"
     "       ZELTA_VEN.PRODUTO PF, ZELTA_VEN.PRODUTO PO, ZELTA_MAT.MATERIAL M\n"
     " WHERE T.ID_TABELA_PCP = :ID_RECLASSIFICACAO AND :TIPO = 'EP'\n"
     "   AND O.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
     "   AND C.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO\n"
     "   AND PD.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO\n"
     "   AND PD.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO\n"
     "   AND ME.ID_MOVIMENTO_ESTOQUE = PD.ID_MOVIMENTO_ESTOQUE\n"
     "   AND ME.CLASSIFICACAO = 'R' AND ME.OPERACAO = 'S' AND ME.QUANTIDADE > 0\n"
     "   AND PF.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO\n"
     "   AND PO.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO\n"
     "   AND M.CODIGO_MATERIAL = PO.CODIGO_MATERIAL\n"
     "   AND TO_CHAR(PF.CODIGO_MATERIAL) <> PO.CODIGO_PRODUTO\n"
     " GROUP BY PF.CODIGO_MATERIAL, PO.CODIGO_PRODUTO, M.CODIGO_ALMOXARIFADO\n"
     " ORDER BY 1, 4"},
};

const TConsultas* ConsultasDe(const std::string& tipo) {
  for (const TConsultas& c : kConsultas)
    if (tipo == c.tipo) return &c;
  return nullptr;
}

// A row as the hub reads it: names in lower case, values in their own JSON type.
net::TJson Linha(const data::TDataSet& ds) {
  net::TJson o = net::TJson::object();
  for (const data::TField* f : ds.Fields()) {
    const std::string nome = rtl::LowerCase(f->FieldName());
    const rtl::Variant& v = f->Value();
    if (v.IsNull()) {
      o[nome] = nullptr;
    } else if (f->DataType() == data::ftDate) {
      o[nome] = rtl::FormatDateTime("yyyy-mm-dd", v.AsDateTime());
    } else if (data::IsDateType(f->DataType()) || v.Type() == rtl::VarType::DateTime) {
      o[nome] = rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", v.AsDateTime());
    } else if (v.Type() == rtl::VarType::Integer) {
      o[nome] = v.AsInteger();
    } else if (v.Type() == rtl::VarType::Float) {
      // A whole number is written as one, whatever type the engine gave it.
      const double d = v.AsFloat();
      if (d == std::floor(d) && std::fabs(d) < 9e15)
        o[nome] = static_cast<std::int64_t>(d);
      else
        o[nome] = d;
    } else {
      o[nome] = v.AsString();
    }
  }
  return o;
}

}  // namespace

bool RomaneioPossuiReclassificacao(double romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*)\n"
      "  FROM ZELTA_VEN.PEDIDO PD\n"
      "  JOIN ZELTA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
      "  JOIN ZELTA_VEN.CONTA_CORRENTE_PRODUTO CCP\n"
      "    ON CCP.SEQUENCIAL_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA\n"
      "  JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = CCP.SEQUENCIAL_PRODUTO\n"
      "  JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
      "  JOIN ZELTA_FIS.TIPO_ITEM_EFD TE ON TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD\n"
      " WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO_LOTE L\n"
      "                WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)");
  q.ParamByName("SEQUENCIAL_ROMANEIO")->SetAsInteger(static_cast<std::int64_t>(romaneio));
  q.Open();
  return q.Fields()[0]->AsInteger() > 0;
}

TReclassificacao::TReclassificacao() {
  TReclassificacao_.SetName("TReclassificacao");
  TItemReclassificacao.SetName("TItemReclassificacao");
}

net::TJson TReclassificacao::MontaNotificacao(const std::string& AId_Reclassificacao,
                                              const std::string& AOperacao,
                                              data::TDataSet& cabecalho, data::TDataSet& itens) {
  net::TJson j = net::TJson::object();
  j["documento"] = "Reclassificacao";
  j["operacao"] = TConexao::RetornaOperacao(AOperacao);
  const double id = rtl::StrToFloatDef(AId_Reclassificacao, 0);
  if (id == std::floor(id))
    j["id_integracao"] = static_cast<std::int64_t>(id);
  else
    j["id_integracao"] = id;
  cabecalho.First();
  net::TJson dados = Linha(cabecalho);
  net::TJson lista = net::TJson::array();
  for (itens.First(); !itens.Eof(); itens.Next()) lista.push_back(Linha(itens));
  dados["itens"] = lista;
  j["dados"] = dados;
  return j;
}

std::string TReclassificacao::Post_Reclassificacao(const std::string& AId_Reclassificacao,
                                                   const std::string& AOperacao,
                                                   const std::string& ATipoReclassificacao,
                                                   const std::string& AJsonRetorno) {
  try {
    TConexao conexao;
    if (!conexao.RecursoHabilitado(kApi, kRecurso)) return "OK";
    const TConsultas* consultas = ConsultasDe(ATipoReclassificacao);
    if (!consultas) return "OK";  // a kind without a header
    const double id = rtl::StrToFloatDef(AId_Reclassificacao, 0);
    for (auto [q, sql] : {std::pair{&TReclassificacao_, consultas->cabecalho},
                          std::pair{&TItemReclassificacao, consultas->itens}}) {
      q->Close();
      q->SetDatabase(&Database1());
      q->SetSQLText(sql);
      if (id == std::floor(id))
        q->ParamByName("ID_RECLASSIFICACAO")->SetAsInteger(static_cast<std::int64_t>(id));
      else
        q->ParamByName("ID_RECLASSIFICACAO")->SetAsFloat(id);
      q->ParamByName("TIPO")->SetAsString(ATipoReclassificacao);
    }
    TReclassificacao_.Open();
    if (TReclassificacao_.IsEmpty()) return "OK";
    TItemReclassificacao.Open();
    if (TItemReclassificacao.IsEmpty())
      return "Não foi encontrado o item para a Reclassificacao informada: " + AId_Reclassificacao;
    const net::TJson aviso =
        MontaNotificacao(AId_Reclassificacao, AOperacao, TReclassificacao_, TItemReclassificacao);
    int status = 0;
    return conexao.RequestJson(kApi, "I", conexao.RetornaNomeServico(kApi, kRecurso),
                               AId_Reclassificacao, aviso, status, AOperacao, AJsonRetorno);
  } catch (const std::exception& e) {
    return e.what();
  }
}
