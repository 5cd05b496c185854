#include "inbound/import/VinculosImportacaoXml.h"

#include <cmath>

#include "frame/DataModuleLibrary.h"
#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

namespace importacaoxml {

namespace {

// A code as the clerk reads it: whole numbers without decimals.
std::string Numero(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e15) return rtl::FormatFloat("0", v);
  return rtl::FloatToStr(v);
}

// The order's index on the entry date, 1 when it has none or none that day.
constexpr const char* kFatorIndice =
    "CASE WHEN NVL(ZELTA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :data_emissao), 0) = 0 THEN 1"
    " ELSE ZELTA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :data_emissao) END";

// The order's year "/" number, the name the import gives it.
constexpr const char* kOrdemTexto = "O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA";

}  // namespace

// ------------------------------------------------------------------ purchase orders

PesquisaOrdemCompra MontaPesquisaOrdemCompra(const std::string& cnpjEmitente,
                                             rtl::TDateTime dataEntrada, double codigoEmpresa) {
  PesquisaOrdemCompra p;
  const std::string fator = kFatorIndice;
  const std::string ordem = kOrdemTexto;
  p.sql =
      "SELECT SUBSTR(" + ordem +
      ", 1, 12) \"Ordem Compra\", O.NUMERO_ORDEM \"Documento\",\n"
      "       O.DATA_EMISSAO \"Data\",\n"
      "       CASE WHEN P.ANO_PROCESSO IS NULL THEN NULL\n"
      "            ELSE SUBSTR(P.ANO_PROCESSO || '/' || P.NUMERO_PROCESSO, 1, 12) END"
      " \"Processo Compra\",\n"
      "       O.PREVISAO_ENTREGA \"Previsão Entrega\",\n"
      "       TRUNC(SYSDATE) - TRUNC(O.PREVISAO_ENTREGA) \"Atraso\",\n"
      "       TO_CHAR(O.VALOR_TOTAL * " +
      fator +
      ", '999G999G999G999D99') \"Valor\",\n"
      "       TO_CHAR(SUM((I.QUANTIDADE - I.QUANTIDADE_RECEBIDA) * I.VALOR_UNITARIO * " +
      fator +
      "), '999G999G999G999D99') \"Vr.Pendente\",\n"
      "       X.DESCRICAO \"Índice\", TO_CHAR(O.VALOR_TOTAL, '999G999G999G999D99')"
      " \"Valor Índice\"\n"
      "  FROM ZELTA_MAT.ORDEM_COMPRA O\n"
      "  JOIN ZELTA_MAT.ITEM_COMPRA I ON I.SEQUENCIAL_ORDEM_COMPRA = O.SEQUENCIAL_ORDEM_COMPRA\n"
      "  JOIN ZELTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
      "  JOIN ZELTA_MAT.GRUPO G\n"
      "    ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
      "  LEFT JOIN ZELTA_MAT.PROCESSO_COMPRA P\n"
      "    ON P.ANO_PROCESSO = O.ANO_PROCESSO AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
      "  LEFT JOIN ZELTA_FIN.INDICE X ON X.CODIGO_INDICE = O.CODIGO_INDICE\n"
      " WHERE I.QUANTIDADE_RECEBIDA < I.QUANTIDADE AND I.APROVADO = 1\n"
      "   AND O.ENVIADA = 1 AND O.DATA_BAIXA IS NULL AND O.APROVADO = 'S'\n"
      "   AND O.CODIGO_EMPRESA = :codigo_empresa\n"
      "   AND O.CODIGO_FORNECEDOR IN (\n"
      "       SELECT F.CODIGO_FORNECEDOR FROM ZELTA_MAT.FORNECEDOR F\n"
      "        WHERE F.CGC = :fornecedor\n"
      "           OR F.CGC_MATRIZ IN (SELECT F2.CGC_MATRIZ FROM ZELTA_MAT.FORNECEDOR F2\n"
      "                                WHERE F2.CGC = :fornecedor)\n"
      "           OR F.CGC IN (SELECT F3.CGC_MATRIZ FROM ZELTA_MAT.FORNECEDOR F3\n"
      "                         WHERE F3.CGC = :fornecedor)\n"
      "           OR F.CGC_MATRIZ = :fornecedor)\n"
      "/* Filter */\n"
      " GROUP BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.NUMERO_ORDEM, O.DATA_EMISSAO,\n"
      "          P.ANO_PROCESSO, P.NUMERO_PROCESSO, O.PREVISAO_ENTREGA, O.VALOR_TOTAL,\n"
      "          O.CODIGO_INDICE, X.DESCRICAO\n"
      " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA";
  p.fornecedor = cnpjEmitente;
  p.dataEmissao = dataEntrada;
  p.codigoEmpresa = codigoEmpresa;
  return p;
}

std::optional<OrdemCompraVinculada> LeOrdemCompra(const std::string& ordem) {
  data::TQuery q(&Database1());
  // The condition of the supplier's quotation comes first; without one, the order's own
  // payment schedule.
  q.SetSQLText(
      std::string(
          "SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.CODIGO_EMPENHO,\n"
          "       SUBSTR(NVL(C.DESCRICAO, ZELTA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO("
          "O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA)), 1, 40) PRAZO_PAGAMENTO\n"
          "  FROM ZELTA_MAT.ORDEM_COMPRA O\n"
          "  LEFT JOIN ZELTA_MAT.COTACAO_COMPRA Q\n"
          "    ON Q.ANO_PROCESSO = O.ANO_PROCESSO AND Q.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
          "  LEFT JOIN ZELTA_MAT.COTACAO_COMPRA_FORNECEDOR QF\n"
          "    ON QF.ID_COTACAO_COMPRA = Q.ID_COTACAO_COMPRA"
          " AND QF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
          "  LEFT JOIN ZELTA_MAT.CONDICAO_PAGAMENTO_COMPRA C\n"
          "    ON C.ID_CONDICAO_PAGAMENTO_COMPRA = QF.ID_CONDICAO_PAGAMENTO_COMPRA\n"
          " WHERE ") +
      kOrdemTexto +
      " = :ordem_Compra\n"
      " ORDER BY CASE WHEN C.DESCRICAO IS NULL THEN 1 ELSE 0 END, QF.ID_COTACAO_COMPRA_FORNECEDOR");
  q.ParamByName("ordem_Compra")->SetAsString(rtl::Trim(ordem));
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  OrdemCompraVinculada o;
  o.ano = Num(q.FieldByName("ANO_ORDEM_COMPRA")->Value());
  o.numero = Numero(Num(q.FieldByName("NUMERO_ORDEM_COMPRA")->Value()));
  o.empenho = q.FieldByName("CODIGO_EMPENHO")->Value();
  o.prazoPagamento = Txt(q.FieldByName("PRAZO_PAGAMENTO")->Value());
  return o;
}

std::string retornaNumeroOrdem(const std::string& ordem) {
  const double ano = TextoParaValor(rtl::Copy(ordem, 1, 4), 0);
  const double numero = TextoParaValor(rtl::Copy(ordem, 6, static_cast<int>(ordem.size())), 0);
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT NUMERO_ORDEM FROM ZELTA_MAT.ORDEM_COMPRA"
      " WHERE ANO_ORDEM_COMPRA = :ANO AND NUMERO_ORDEM_COMPRA = :NUMERO");
  q.ParamByName("ANO")->SetAsFloat(ano);
  q.ParamByName("NUMERO")->SetAsFloat(numero);
  q.Open();
  return q.IsEmpty() ? std::string() : Txt(q.Fields()[0]->Value());
}

std::vector<std::string> unificaOrdensCompra(const std::vector<std::string>& linhasMemo,
                                             const std::vector<std::string>& numerosGrade) {
  LimpaClausulaIn(99);
  LimpaClausulaIn(98);
  for (const std::string& linha : linhasMemo)
    if (!rtl::Trim(linha).empty()) InsereClausulaIn(98, rtl::Variant(linha));
  for (const std::string& numero : numerosGrade) {
    const std::string documento = retornaNumeroOrdem(numero);
    if (!documento.empty()) InsereClausulaIn(99, rtl::Variant(documento));
  }
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT CARACTER FROM ZELTA.CLAUSULA_IN WHERE CHAVE IN (98, 99) AND CARACTER IS NOT NULL"
      " GROUP BY CARACTER ORDER BY CARACTER");
  q.Open();
  std::vector<std::string> r;
  for (; !q.Eof(); q.Next()) r.push_back(Txt(q.Fields()[0]->Value()));
  return r;
}

int verificaOrdemCompraDireta(const std::vector<std::string>& ordens) {
  std::string lista;
  std::vector<std::string> linhas;
  for (const std::string& linha : ordens) {
    const std::string ordem = rtl::Trim(linha);
    if (ordem.empty()) continue;
    const std::string nome = "OC" + std::to_string(linhas.size());
    lista += (lista.empty() ? ":" : ", :") + nome;
    linhas.push_back(ordem);
  }
  if (linhas.empty()) return 0;
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT ") + kOrdemTexto +
               " ORDEM, O.DIRETA FROM ZELTA_MAT.ORDEM_COMPRA O"
               " WHERE " +
               kOrdemTexto + " IN (" + lista + ")");
  for (size_t i = 0; i < linhas.size(); ++i)
    q.ParamByName("OC" + std::to_string(i))->SetAsString(linhas[i]);
  q.Open();
  // The first order the clerk linked that the register holds decides.
  for (const std::string& ordem : linhas)
    for (q.First(); !q.Eof(); q.Next())
      if (Txt(q.Fields()[0]->Value()) == ordem) return Num(q.Fields()[1]->Value()) == 1 ? 1 : 0;
  return 0;
}

bool categoriaExigeOrdemCompra(double categoria) {
  return Num(BuscaValor("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "OBRIGATORIO_ORDEM_COMPRA",
                        "SEQUENCIAL_CATEGORIA_ENTRADA", rtl::Variant(categoria))) == 1;
}

// ----------------------------------------------------------------- return bulletins

std::optional<ClienteBoletim> ClienteDaEntidade(double idEntidade) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT CODIGO_CLIENTE, CGC FROM ZELTA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE"
      " ORDER BY CODIGO_CLIENTE");
  q.ParamByName("ID_ENTIDADE")->SetAsFloat(idEntidade);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return ClienteBoletim{Num(q.Fields()[0]->Value()), Txt(q.Fields()[1]->Value())};
}

ListaBoletins MontaPesquisaBoletins(double codigoEmpresa, const ClienteBoletim& cliente) {
  ListaBoletins l;
  l.sql =
      "/*PRG #1754*/\n"
      "SELECT B.ID_BOLETIM_OCORRENCIA_DEV \"Número\", B.DATA \"Data\","
      " B.SEQUENCIAL_PEDIDO \"Pedido\",\n"
      "       CASE WHEN B.GERA_RECEPCAO_FISICA = 1 THEN 'Sim' ELSE 'Não' END"
      " \"Efetuar Devolução Física\",\n"
      "       C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Cliente\"\n"
      "  FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
      "  JOIN ZELTA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = B.CODIGO_CLIENTE\n"
      " WHERE NVL(B.NOTA_ENTRADA, 0) = 0 AND NVL(B.OPERACAO, ' ') <> 'R'\n"
      "   AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   AND (C.CODIGO_CLIENTE = :CODIGO_CLIENTE OR C.CGC_MATRIZ = :CGC_MATRIZ)";
  l.parametros.CreateParam(data::ftFloat, "CODIGO_EMPRESA", data::ptInput)
      ->SetAsFloat(codigoEmpresa);
  l.parametros.CreateParam(data::ftFloat, "CODIGO_CLIENTE", data::ptInput)
      ->SetAsFloat(cliente.codigo);
  // A customer without a registration takes no head office's family with it.
  data::TParam* cgc = l.parametros.CreateParam(data::ftString, "CGC_MATRIZ", data::ptInput);
  if (rtl::Trim(cliente.cnpj).empty())
    cgc->Clear();
  else
    cgc->SetAsString(cliente.cnpj);
  return l;
}

std::optional<BoletimVinculado> LeBoletim(double idBoletim) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO, B.GERA_RECEPCAO_FISICA,"
      " B.OPERACAO, S.NOTA_SAIDA\n"
      "  FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
      "  JOIN ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I\n"
      "    ON I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
      "  LEFT JOIN ZELTA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
      " WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID AND NVL(B.OPERACAO, ' ') <> 'R'\n"
      " ORDER BY I.ID_BOLETIM_OCORRENCIA_DEV_ITEM, S.SEQUENCIAL_NOTA_SAIDA");
  q.ParamByName("ID")->SetAsFloat(idBoletim);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  BoletimVinculado b;
  b.id = Num(q.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value());
  b.data = q.FieldByName("DATA")->Value();
  b.pedido = q.FieldByName("SEQUENCIAL_PEDIDO")->Value();
  b.recepcaoFisica = Num(q.FieldByName("GERA_RECEPCAO_FISICA")->Value()) == 1 ? "Sim" : "Não";
  b.notaSaida = q.FieldByName("NOTA_SAIDA")->Value();
  const std::string operacao = Txt(q.FieldByName("OPERACAO")->Value());
  b.tipoDevolucao = operacao == "I" ? "Integral" : operacao == "P" ? "Parcial" : "";
  return b;
}

bool boPedidoVendaCartao(double notaEntrada) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
      "  JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
      "  JOIN ZELTA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
      " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND E.TIPO = 'CT'");
  q.ParamByName("NOTA")->SetAsFloat(notaEntrada);
  q.Open();
  return Num(q.Fields()[0]->Value()) > 0;
}

// ------------------------------------------------------------------ cattle orders

namespace {
constexpr const char* kOrdensGado =
    "  FROM ZELTA_PEC.ORDEM_COMPRA_GADO O\n"
    "  LEFT JOIN ZELTA_PEC.PROPRIEDADE_RURAL PR\n"
    "    ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL\n"
    "  LEFT JOIN ZELTA_PEC.PECUARISTA P ON P.ID_PECUARISTA = O.ID_PECUARISTA\n"
    "  LEFT JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n";
}  // namespace

std::string SqlPesquisaOrdensGado() {
  return std::string(
             "SELECT O.ID_ORDEM_COMPRA_GADO \"Número\","
             " TO_CHAR(O.VALOR_TOTAL, 'FM999G999G999D90') \"Valor\",\n"
             "       P.ID_PECUARISTA \"Código\", E.NOME \"Pecuarista\","
             " PR.DESCRICAO \"Propriedade\"\n") +
         kOrdensGado + " WHERE O.VALOR_TOTAL > 0\n ORDER BY O.DATA_EMISSAO DESC";
}

std::optional<OrdemGadoVinculada> LeOrdemGado(double idOrdem) {
  data::TQuery q(&Database1());
  q.SetSQLText(std::string("SELECT O.ID_ORDEM_COMPRA_GADO, E.NOME PECUARISTA,"
                           " PR.DESCRICAO PROPRIEDADE, O.VALOR_TOTAL\n") +
               kOrdensGado + " WHERE O.ID_ORDEM_COMPRA_GADO = :ID AND O.VALOR_TOTAL > 0");
  q.ParamByName("ID")->SetAsFloat(idOrdem);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return OrdemGadoVinculada{Num(q.Fields()[0]->Value()), Txt(q.Fields()[1]->Value()),
                            Txt(q.Fields()[2]->Value()), q.Fields()[3]->Value()};
}

// ------------------------------------------------------------------ the bookings' services

std::string TextoAlmoxarifadoNaoPermitido(double almoxarifado, double material) {
  return "ATENÇÃO: O almoxarifado " + Numero(almoxarifado) +
         " não está permitido para o material/produto " + Numero(material) +
         "!\r\nVerifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.";
}

bool almoxarifadoPermitido(double almoxarifado, double material) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT COUNT(*) FROM ZELTA_MAT.ESTOQUE"
      " WHERE CODIGO_ALMOXARIFADO = :ALMOXARIFADO AND CODIGO_MATERIAL = :MATERIAL");
  q.ParamByName("ALMOXARIFADO")->SetAsFloat(almoxarifado);
  q.ParamByName("MATERIAL")->SetAsFloat(material);
  q.Open();
  if (Num(q.Fields()[0]->Value()) > 0) return true;
  const std::string texto = TextoAlmoxarifadoNaoPermitido(almoxarifado, material);
  if (ImportacaoAutomatica) throw rtl::Exception(texto);
  vcl::MessageDlg(texto, vcl::mtInformation, {vcl::mbOK});
  return false;
}

void gravaArquivoXML(double notaEntrada, const std::string& xml) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "UPDATE ZELTA_MAT.NOTA_ENTRADA SET ARQUIVO_XML = :ARQUIVO_XML"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
  q.ParamByName("ARQUIVO_XML")->SetAsMemo(xml);
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(notaEntrada);
  q.ExecSQL();
  if (q.RowsAffected() != 1)
    throw rtl::Exception("Nota de entrada " + Numero(notaEntrada) +
                         " não encontrada para gravar o arquivo XML!");
}

}  // namespace importacaoxml
