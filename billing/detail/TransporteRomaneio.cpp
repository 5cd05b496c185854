#include "billing/detail/TransporteRomaneio.h"

#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"

namespace {

std::string Texto(const data::TField* f) {
  return !f || f->IsNull() ? std::string() : f->AsString();
}

bool EmiteMDFe(data::TQuery& q) {
  return !q.IsEmpty() && q.FieldByName("MDFE_GERAR")->AsFloat() == 1 &&
         q.FieldByName("GERA_MDFE_AUTOMATICO")->AsFloat() == 1;
}

}  // namespace

bool TransportadoraGeraMDFe(double empresa, double transportadora) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NVL(T.MDFE_GERAR, 0) MDFE_GERAR, NVL(T.GERA_MDFE_AUTOMATICO, 0) "
      "GERA_MDFE_AUTOMATICO\n"
      "  FROM ZELTA_VEN.TRANSPORTADORA T WHERE T.SEQUENCIAL_TRANSPORTADORA = :T");
  q.ParamByName("T")->SetAsFloat(transportadora);
  q.Open();
  if (EmiteMDFe(q)) return true;
  if (empresa <= 0) return false;
  q.Close();
  q.SetSQLText(
      "SELECT NVL(T.MDFE_GERAR, 0) MDFE_GERAR, NVL(T.GERA_MDFE_AUTOMATICO, 0) "
      "GERA_MDFE_AUTOMATICO\n"
      "  FROM ZELTA_VEN.TRANSPORTADORA T, ZELTA_FIS.EMPRESA E\n"
      " WHERE E.CODIGO_EMPRESA = :E AND T.CGC = E.CNPJ");
  q.ParamByName("E")->SetAsFloat(empresa);
  q.Open();
  return EmiteMDFe(q);
}

std::optional<TRecusaPedidoCTe> ConferePedidoCTe(const rtl::Variant& pedidoCTe,
                                                 const rtl::Variant& transportadora) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT C.SITUACAO, T.SEQUENCIAL_TRANSPORTADORA,\n"
      "       ZELTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(C.ID_CTE_PEDIDO) SALDO\n"
      "  FROM ZELTA_FIS.CTE_PEDIDO C\n"
      "  JOIN ZELTA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = C.ID_ENTIDADE_EMITENTE\n"
      " WHERE C.ID_CTE_PEDIDO = :PEDIDO\n"
      " ORDER BY T.SEQUENCIAL_TRANSPORTADORA");
  q.ParamByName("PEDIDO")->SetValue(pedidoCTe);
  q.Open();
  if (q.IsEmpty()) return TRecusaPedidoCTe{"Atenção! Pedido CT-e não cadastrado.", false};
  if (transportadora.IsNull() ||
      q.FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat() != transportadora.AsFloat())
    return TRecusaPedidoCTe{
        "Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.", true};
  const std::string situacao = Texto(q.FieldByName("SITUACAO"));
  if (situacao == "F")
    return TRecusaPedidoCTe{"Atenção! O Pedido CT-e informado já está Fechado.", true};
  if (situacao == "C")
    return TRecusaPedidoCTe{"Atenção! O Pedido CT-e informado foi Cancelado.", true};
  if (q.FieldByName("SALDO")->IsNull() || q.FieldByName("SALDO")->AsFloat() <= 0)
    return TRecusaPedidoCTe{"Atenção! O Saldo do Pedido CT-e deve ser maior que zero.", false};
  return std::nullopt;
}

std::string SqlPesquisaPedidoCTe() {
  return "SELECT C.ID_CTE_PEDIDO \"Pedido\", C.DATA_EMISSAO \"Data Emissao\",\n"
         "       E.NOME \"Emitente\",\n"
         "       ZELTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(C.ID_CTE_PEDIDO) \"Saldo Pedido\"\n"
         "  FROM ZELTA_FIS.CTE_PEDIDO C\n"
         "  LEFT JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_REMETENTE\n"
         " WHERE ZELTA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(C.ID_CTE_PEDIDO) > 0\n"
         "   AND C.SITUACAO IN ('P', 'A')\n"
         "   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
         "   AND C.ID_ENTIDADE_EMITENTE = (SELECT T.ID_ENTIDADE FROM ZELTA_VEN.TRANSPORTADORA T\n"
         "                                  WHERE T.SEQUENCIAL_TRANSPORTADORA =\n"
         "                                        :SEQUENCIAL_TRANSPORTADORA)\n"
         " ORDER BY C.ID_CTE_PEDIDO";
}

std::string NcmProduto(const std::string& codigoProduto) {
  rtl::Variant id =
      BuscaValor("ZELTA_VEN.PRODUTO", "ID_CLASSIFICACAO_FISCAL", "CODIGO_PRODUTO", codigoProduto);
  if (id.IsNull() || id.AsFloat() <= 0) return "";
  rtl::Variant ncm =
      BuscaValor("ZELTA_FIS.CLASSIFICACAO_FISCAL", "CODIGO_NCM", "ID_CLASSIFICACAO_FISCAL", id);
  return ncm.IsNull() ? "" : ncm.AsString();
}

std::string GtinProduto(const std::string& codigoProduto, std::int64_t empresa) {
  data::TQuery q(&Database1());
  // The material's own bar code.
  q.SetSQLText(
      "SELECT TRIM(M.CODIGO_BARRA) FROM ZELTA_VEN.PRODUTO P\n"
      "  JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
      " WHERE P.CODIGO_PRODUTO = :CODIGO AND M.TIPO_MATERIAL = 'M'\n"
      "   AND NVL(M.PADRAO_CODIGO_BARRA, '-') <> 'UI'");
  q.ParamByName("CODIGO")->SetAsString(codigoProduto);
  q.Open();
  if (!q.IsEmpty() && !Texto(q.Fields()[0]).empty()) return Texto(q.Fields()[0]);
  // An EAN of the company inside one of its homologated ranges, of the range's length.
  q.Close();
  q.SetSQLText(
      "SELECT MIN(TRIM(PE.CODIGO_EAN)) FROM ZELTA_VEN.PRODUTO_EAN PE\n"
      "  JOIN ZELTA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = PE.CODIGO_PRODUTO\n"
      "  JOIN ZELTA_MAT.EAN_HOMOLOGADO H ON H.CODIGO_EMPRESA = PE.CODIGO_EMPRESA\n"
      " WHERE PE.CODIGO_EMPRESA = :EMPRESA\n"
      "   AND PE.CODIGO_PRODUTO = ZELTA.SO_NUMERO(:CODIGO)\n"
      "   AND P.NATUREZA = 'P' AND NVL(PE.PADRAO, '-') <> 'UI'\n"
      "   AND LENGTH(TRIM(PE.CODIGO_EAN)) = H.PADRAO\n"
      "   AND TRIM(PE.CODIGO_EAN) BETWEEN\n"
      "       H.CONTRATO || LPAD(H.FAIXA_PRODUTO_INICIAL, H.PADRAO - LENGTH(H.CONTRATO), '0')\n"
      "   AND H.CONTRATO || LPAD(H.FAIXA_PRODUTO_FINAL, H.PADRAO - LENGTH(H.CONTRATO), '0')");
  q.ParamByName("EMPRESA")->SetAsInteger(empresa);
  q.ParamByName("CODIGO")->SetAsString(codigoProduto);
  q.Open();
  if (!Texto(q.Fields()[0]).empty()) return Texto(q.Fields()[0]);
  // Goods for resale: their smallest EAN.
  q.Close();
  q.SetSQLText(
      "SELECT MIN(TRIM(PE.CODIGO_EAN)) FROM ZELTA_VEN.PRODUTO_EAN PE\n"
      "  JOIN ZELTA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = PE.CODIGO_PRODUTO\n"
      " WHERE PE.CODIGO_EMPRESA = :EMPRESA\n"
      "   AND PE.CODIGO_PRODUTO = ZELTA.SO_NUMERO(:CODIGO)\n"
      "   AND P.NATUREZA = 'M' AND NVL(PE.PADRAO, '-') <> 'UI'");
  q.ParamByName("EMPRESA")->SetAsInteger(empresa);
  q.ParamByName("CODIGO")->SetAsString(codigoProduto);
  q.Open();
  return Texto(q.Fields()[0]);
}

bool CepExiste(const std::string& cep) {
  return !BuscaValor("ZELTA_FIN.CEP", "CEP", "CEP", cep).IsNull();
}

std::string CepClientePrimeiroPedido(std::int64_t romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT C.CEP FROM ZELTA_VEN.PEDIDO P\n"
      "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :R\n"
      " ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO");
  q.ParamByName("R")->SetAsInteger(romaneio);
  q.Open();
  return q.IsEmpty() ? "" : Texto(q.Fields()[0]);
}

void PreparaValePedagio(data::TQuery& q, data::TUpdateSQL& upd) {
  q.SetSQLText(
      "SELECT V.* FROM ZELTA_FIS.ROMANEIO_VALE_PEDAGIO V\n"
      " WHERE V.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      " ORDER BY V.ID_ROMANEIO_VALE_PEDAGIO");
  q.SetCachedUpdates(true);
  q.SetUpdateObject(&upd);
  upd.InsertSQL().SetText(
      "INSERT INTO ZELTA_FIS.ROMANEIO_VALE_PEDAGIO (ID_ROMANEIO_VALE_PEDAGIO,\n"
      " SEQUENCIAL_ROMANEIO, FORNECEDOR_CNPJ, NUM_COMPROVANTE, RESPONSAVEL_CNPJ, VALOR, TIPO,\n"
      " COMBINACAO_VEICULAR) VALUES (:ID_ROMANEIO_VALE_PEDAGIO, :SEQUENCIAL_ROMANEIO,\n"
      " :FORNECEDOR_CNPJ, :NUM_COMPROVANTE, :RESPONSAVEL_CNPJ, :VALOR, :TIPO,\n"
      " :COMBINACAO_VEICULAR)");
  upd.ModifySQL().SetText(
      "UPDATE ZELTA_FIS.ROMANEIO_VALE_PEDAGIO SET FORNECEDOR_CNPJ = :FORNECEDOR_CNPJ,\n"
      " NUM_COMPROVANTE = :NUM_COMPROVANTE, RESPONSAVEL_CNPJ = :RESPONSAVEL_CNPJ,\n"
      " VALOR = :VALOR, TIPO = :TIPO, COMBINACAO_VEICULAR = :COMBINACAO_VEICULAR\n"
      " WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO");
  upd.DeleteSQL().SetText(
      "DELETE FROM ZELTA_FIS.ROMANEIO_VALE_PEDAGIO\n"
      " WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO");
}
