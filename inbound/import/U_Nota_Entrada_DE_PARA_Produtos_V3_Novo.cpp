#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include <utility>

#include "frame/forms/C_Global_Form.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "inbound/detail/U_RegraImpostoEntrada.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "inbound/import/PesquisasImportacaoXml.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/XmlDom.h"
#include "xmlbind/procCTe_v200.h"
#include "xmlbind/procNFe_v400.h"

using namespace vcl;
using controles::Grupo;
using controles::Painel;
using controles::Rotulo;
using importacaoxml::Num;
using importacaoxml::Txt;

std::string TipoDocumentoXML;
bool ImportacaoAutomatica = false;

namespace {

struct TCampo {
  const char* nome;
  data::TFieldType tipo;
  int tamanho;
};

void Define(data::TMemoryTable& t, std::initializer_list<TCampo> campos) {
  for (const TCampo& c : campos) t.FieldDefs().Add(c.nome, c.tipo, c.tamanho);
  t.CreateDataSet();
}

// The item fields both item tables share (the copy buffer lacks the grouping and remittance
// columns and keeps a shorter material name).
std::vector<TCampo> CamposItem(bool copia) {
  using namespace data;
  std::vector<TCampo> c = {
      {"ProdutoDe", ftString, 20},       {"ProdutoPara", ftString, 20},
      {"ProdutoDescricao", ftString, 40}, {"ProdutoQtde", ftFloat, 0},
      {"ProdutoUnitario", ftFloat, 0},   {"ProdutoValor", ftFloat, 0},
      {"ProdutoValorLiquido", ftFloat, 0}, {"UnidadeMedida", ftString, 20},
      {"DescricaoProdutoPara", ftString, copia ? 40 : 60}};
  if (!copia) c.push_back({"NotaRemessa", ftInteger, 0});
  for (const TCampo& x : std::initializer_list<TCampo>{
           {"SequencialNotaSaida", ftInteger, 0},
           {"UnidadeMaterial", ftString, 20},
           {"QtdeCxPc", ftInteger, 0},
           {"QuantidadeCompra", ftFloat, 0},
           {"FatorConversao", ftFloat, 0},
           {"UnidadeEstoque", ftString, 20},
           {"QuantidadeConvertida", ftFloat, 0},
           {"AplicacaoDireta", ftInteger, 0},
           {"CodigoAlmoxarifado", ftFloat, 0}})
    c.push_back(x);
  if (!copia) c.push_back({"AgruparMaterial", ftString, 20});
  for (const char* n : {"CfopDe", "CfopPara", "IcmsDe", "IcmsPara", "IpiDe", "IpiPara",
                        "CofinsDe", "CofinsPara"})
    c.push_back({n, ftString, 20});
  for (const char* n : {"AliquotaIcms", "ReducaoIcms", "AliquotaIPI", "AliquotaPis",
                        "AliquotaCofins"})
    c.push_back({n, ftFloat, 0});
  c.push_back({"PctReducaoAliq", ftInteger, 0});
  for (const char* n : {"BaseCalculoIcms", "ValorIcms", "BaseCalculoIcmsST", "AliquotaIcmsST",
                        "ValorIcmsST", "BaseCalculoIPI", "ValorIPI", "BaseCalculoPIS", "ValorPIS",
                        "BaseCalculoCofins", "ValorCofins", "DescontoItem", "ValorFrete",
                        "DespesasAcessorias"})
    c.push_back({n, ftFloat, 0});
  c.push_back({"id_item", ftInteger, 0});
  for (const char* n : {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI",
                        "id_parametro_imp_ent_PISCOFINS", "FORMATO_ICMS_ST_RETIDO",
                        "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
                        "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"})
    c.push_back({n, ftFloat, 0});
  return c;
}

TSpeedButton* BotaoGrade(TForm* dono, TWinControl* pai, const char* nome, const char* dica,
                         TStockGlyph figura, int y) {
  auto* b = new TSpeedButton(dono);
  b->SetName(nome);
  b->SetParent(pai);
  b->SetBounds(4, y, 24, 24);
  b->SetGlyph(figura);
  b->SetHint(dica);
  b->SetShowHint(true);
  return b;
}

template <class V>
TcxGrid* Grade(TForm* dono, TWinControl* pai, const char* nome, V*& view, const char* nomeView,
               data::TDataSource* ds) {
  auto* g = new TcxGrid(dono);
  g->SetName(nome);
  g->SetParent(pai);
  g->SetAlign(alClient);
  view = new V(dono);
  view->SetName(nomeView);
  view->SetDataSource(ds);
  g->SetActiveView(view);
  return g;
}

TcxGridDBColumn* ColunaEditavel(TcxGridDBTableView* v, const std::string& campo,
                                const std::string& titulo, int largura, int banda = 0) {
  TcxGridDBColumn* c = controles::Coluna(v, campo, titulo, largura);
  c->Editing = true;
  c->SetBandIndex(banda);
  return c;
}

// Open advances of the issuer's registry family and of the company's, not yet in the grid.
constexpr const char* kSqlTituloAdiantamento =
    "SELECT X.* FROM (\n"
    "SELECT P.CODIGO_EMPRESA, P.SEQUENCIAL_TITULO_PAGAR, P.DATA_EMISSAO, P.NUMERO_TITULO,\n"
    "       P.DATA_VENCIMENTO, P.VALOR,\n"
    "       P.VALOR - (NVL((SELECT SUM(V.VALOR_PAGO) FROM ZELTA_MAT.VENCIMENTOS_NOTA V\n"
    "                        WHERE V.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR), 0)\n"
    "         + NVL(ZELTA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO("
    "P.SEQUENCIAL_TITULO_PAGAR), 0)\n"
    "         + NVL(ZELTA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO("
    "A.ID_ADIANTAMENTO_FORNECEDOR), 0)) VALOR_ABERTO,\n"
    "       NVL((SELECT SUM(ZELTA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER))\n"
    "              FROM ZELTA_FIN.ADIANTAMENTO_RESARCIMENTO R\n"
    "             WHERE R.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR), 0)"
    " RESSARCIMENTO_ABERTO,\n"
    "       P.DATA_BAIXA, P.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,\n"
    "       DECODE(P.ORIGEM, 'M', 'Materiais', 'T', 'Contratos', 'A', 'Adiantamento', 'D',"
    " 'Diversos', 'P', 'Previsões') DESCRICAO_ORIGEM,\n"
    "       CASE WHEN NVL(A.ANO_ORDEM_COMPRA, 0) <> 0 AND NVL(A.NUMERO_ORDEM_COMPRA, 0) <> 0\n"
    "            THEN A.ANO_ORDEM_COMPRA || '/' || A.NUMERO_ORDEM_COMPRA END OC,\n"
    "       CASE WHEN P.SITUACAO_APROVACAO = 'A' THEN 1 ELSE 0 END SITUACAO_APROVACAO,\n"
    "       A.ANO_ORDEM_COMPRA, A.NUMERO_ORDEM_COMPRA\n"
    "  FROM ZELTA_FIN.TITULO_PAGAR P\n"
    "  JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = P.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN ZELTA_FIN.ADIANTAMENTO_FORNECEDOR A\n"
    "    ON A.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
    " WHERE P.ORIGEM IN ('A', 'T')\n"
    "   AND P.SEQUENCIAL_TITULO_PAGAR NOT IN (SELECT C.NUMERO FROM ZELTA.CLAUSULA_IN C\n"
    "                                          WHERE C.CHAVE = 1 AND C.NUMERO IS NOT NULL)\n"
    "   AND (F.CGC = :CGC_FORNECEDOR\n"
    "        OR F.CGC_MATRIZ IN (SELECT G.CGC_MATRIZ FROM ZELTA_MAT.FORNECEDOR G\n"
    "                             WHERE G.CGC = :CGC_FORNECEDOR)\n"
    "        OR F.CGC IN (SELECT G.CGC_MATRIZ FROM ZELTA_MAT.FORNECEDOR G\n"
    "                      WHERE G.CGC = :CGC_FORNECEDOR)\n"
    "        OR F.CGC_MATRIZ = :CGC_FORNECEDOR)\n"
    "   AND (P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "        OR P.CODIGO_EMPRESA IN (SELECT H.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL H\n"
    "                                 WHERE H.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)\n"
    "        OR P.CODIGO_EMPRESA IN (SELECT B.CODIGO_EMPRESA_FILIAL FROM ZELTA_FIS.FILIAL B\n"
    "                                 WHERE B.CODIGO_EMPRESA = :CODIGO_EMPRESA))\n"
    "   AND ((NOT EXISTS (SELECT 1 FROM ZELTA_MAT.VENCIMENTOS_NOTA V\n"
    "                      WHERE V.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR)\n"
    "         AND P.SEQUENCIAL_NOTA_ENTRADA IS NULL)\n"
    "        OR P.VALOR > NVL((SELECT SUM(V.VALOR_PAGO) FROM ZELTA_MAT.VENCIMENTOS_NOTA V\n"
    "                           WHERE V.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR), 0)\n"
    "           + NVL(ZELTA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO("
    "A.ID_ADIANTAMENTO_FORNECEDOR), 0))\n"
    ") X\n"
    " WHERE X.VALOR_ABERTO > 0\n"
    " ORDER BY X.ANO_ORDEM_COMPRA, X.NUMERO_ORDEM_COMPRA, X.SEQUENCIAL_TITULO_PAGAR";

// The carrier's instalment plan for the issuer and the category; no row without a category.
constexpr const char* kSqlVerificaTransportadora =
    "SELECT CASE WHEN NVL(C.FRETE, 0) = 1 AND NVL(T.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0\n"
    "             AND NVL((SELECT MAX(UTILIZA_FECHAMENTO_FIN_FRETE) FROM ZELTA.CONFIG_ZELTA), 0)"
    " = 1\n"
    "            THEN 1 ELSE 0 END GERA_TITULO_FRETE_AUTO,\n"
    "       P.NUMERO, P.PERCENTUAL, P.DIAS_VENCIMENTO, T.RAZAO_SOCIAL,\n"
    "       NVL(T.CRITERIO_APROVACAO_PARCELAS, 'T') CRITERIO_APROVACAO_PARCELAS,\n"
    "       (SELECT MAX(P2.NUMERO) FROM ZELTA_VEN.TRANSP_PARAMETROS_PARCELAS P2\n"
    "         WHERE P2.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS)"
    " ULTIMA_PARCELA\n"
    "  FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
    "  JOIN ZELTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "  LEFT JOIN ZELTA_VEN.TRANSP_PARAMETROS_PARCELAS P\n"
    "    ON P.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS\n"
    " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA\n"
    " ORDER BY P.NUMERO";

// The company's inbound and outbound notes of an access key.
constexpr const char* kSqlBuscaNotaEntradaSaida =
    "SELECT N.DATA_EMISSAO, N.SERIE, N.NOTA_ENTRADA NOTA, M.CODIGO MODELO, N.VALOR_TOTAL VALOR,\n"
    "       N.ESPECIE, N.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA, 'Entrada' TIPO_DOC, N.SITUACAO\n"
    "  FROM ZELTA_MAT.NOTA_ENTRADA N\n"
    "  LEFT JOIN ZELTA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
    "    ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
    "  LEFT JOIN ZELTA_FIS.MODELO_DOCUMENTO_EFD M\n"
    "    ON M.ID_MODELO_DOCUMENTO_EFD = NVL(N.ID_MODELO_DOCUMENTO_EFD, C.ID_MODELO_DOCUMENTO_EFD)\n"
    " WHERE N.CHAVE_ACESSO_NFE = :CHAVE AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "UNION ALL\n"
    "SELECT S.DATA_EMISSAO, S.SERIE, S.NOTA_SAIDA NOTA, '55' MODELO, S.VALOR_TOTAL VALOR,\n"
    "       S.ESPECIE, S.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA, 'Saida' TIPO_DOC, S.SITUACAO\n"
    "  FROM ZELTA_MAT.NOTA_SAIDA S\n"
    "  JOIN ZELTA_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL\n"
    " WHERE F.CHAVE_ACESSO = :CHAVE AND S.CODIGO_EMPRESA = :CODIGO_EMPRESA";

}  // namespace

// ---------------------------------------------------------------------------- layout

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(
    TComponent* AOwner)
    : TF_DetailGrid5(AOwner) {
  SetName("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo");
  SetCaption("Importação de XML CTe 3.00 e NFe 4.00");
  SetPosition(poScreenCenter);
  SetClientWidth(1280);
  SetClientHeight(720);
  MudaLegendaBotao(B_Grava, "&Importar");
  B_Grava->SetHint("Gravar e fechar a tela");
  MudaLegendaBotao(B_Novo, "&Imprimir Divergencias");
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  Modifica1->SetVisible(false);

  MontaTabelas();
  MontaConsultas();
  MontaCabecalho();
  MontaPainelDireito();
  MontaVencimentos();
  MontaItens();
  LigaRegrasItens();
  LigaTitulos();
  LigaVinculos();
  LigaDistribuicao();
  LigaGravacao();
  LigaItensGravacao();
  LigaFechamentoGravacao();
  LigaServicos();
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() {
  delete RegrasImposto;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MontaTabelas() {
  using namespace data;
  auto tabela = [this](const char* nome, TDataSource** ds, const char* nomeDs) {
    auto* t = Own<TMemoryTable>(this, nome, "TRxMemoryData");
    if (ds) {
      *ds = Own<TDataSource>(this, nomeDs, "TDataSource");
      (*ds)->SetDataSet(t);
    }
    return t;
  };
  RxMemoryData = tabela("RxMemoryData", &DS_Itens, "DS_Itens");
  for (const TCampo& c : CamposItem(false)) RxMemoryData->FieldDefs().Add(c.nome, c.tipo, c.tamanho);
  RxMemoryData->CreateDataSet();
  RxMemoryDataAux = tabela("RxMemoryDataAux", nullptr, "");
  for (const TCampo& c : CamposItem(true))
    RxMemoryDataAux->FieldDefs().Add(c.nome, c.tipo, c.tamanho);
  RxMemoryDataAux->CreateDataSet();
  RxMTitulos = tabela("RxMTitulos", &DS_Titulos, "DS_Titulos");
  Define(*RxMTitulos, {{"Fornecedor", ftFloat, 0},
                       {"RazaoSocial", ftString, 100},
                       {"NumeroDuplicata", ftString, 7},
                       {"Valor", ftFloat, 0},
                       {"Sequencial", ftInteger, 0},
                       {"DataVencimento", ftDate, 0},
                       {"Aprovado", ftInteger, 0},
                       {"Adiantamento", ftInteger, 0},
                       {"SequencialTitulo", ftFloat, 0},
                       {"AdiantamentoDescricao", ftString, 40}});
  RxMTitulos->FieldByName("Valor")->SetDisplayFormat("###,###,###,##0.00");
  RxMemoryDocRelacionados = tabela("RxMemoryDocRelacionados", &DS_DocRelacionados,
                                   "DS_DocRelacionados");
  Define(*RxMemoryDocRelacionados, {{"Nota", ftFloat, 0},
                                    {"DataEmissao", ftString, 100},
                                    {"especie", ftString, 7},
                                    {"serie", ftString, 19},
                                    {"chaveacesso", ftString, 44},
                                    {"Mod", ftString, 20},
                                    {"Valor", ftString, 20},
                                    {"NotaNaoEncontrada", ftInteger, 0},
                                    {"sequencial_nota", ftFloat, 0},
                                    {"tipo_doc", ftString, 10},
                                    {"situacao", ftString, 30}});
  const std::initializer_list<TCampo> distribuicao = {
      {"CodigoContaContabil", ftFloat, 0}, {"ContaContabil", ftString, 100},
      {"CodigoObjetoCusto", ftString, 7},  {"ObjetoCusto", ftString, 19},
      {"Valor", ftFloat, 0},               {"ProdutoPara", ftString, 20},
      {"CodigoAlmoxarifado", ftFloat, 0},  {"id_item", ftInteger, 0}};
  RxMDistribuicaoCusto = tabela("RxMDistribuicaoCusto", &DS_Distribuicao, "DS_Distribuicao");
  Define(*RxMDistribuicaoCusto, distribuicao);
  RxMDistribuicaoCustoAux = tabela("RxMDistribuicaoCustoAux", nullptr, "");
  Define(*RxMDistribuicaoCustoAux, distribuicao);
  RxMemoryOrdemCompra = tabela("RxMemoryOrdemCompra", &DS_OrdemCompra, "DS_OrdemCompra");
  Define(*RxMemoryOrdemCompra, {{"NUMERO_ORDEM_COMPRA", ftString, 15},
                                {"ANO_ORDEM_COMPRA", ftFloat, 0},
                                {"CODIGO_EMPENHO", ftFloat, 0},
                                {"PRAZO_PAGAMENTO", ftString, 40}});
  RxMemoryBO = tabela("RxMemoryBO", &DS_BO, "DS_BO");
  Define(*RxMemoryBO, {{"ID_BOLETIM_OCORRENCIA_DEV", ftFloat, 0},
                       {"DATA", ftDateTime, 0},
                       {"SEQUENCIAL_PEDIDO", ftFloat, 0},
                       {"DESC_RECEPCAO_FISICA", ftString, 3},
                       {"NF", ftFloat, 0},
                       {"TIPO_DEVOLUCAO", ftString, 8}});
  RxMemoryOcAnimais = tabela("RxMemoryOcAnimais", &DS_OcAnimais, "DS_OcAnimais");
  Define(*RxMemoryOcAnimais, {{"ID_NOTA_ENTRADA_ORD_COMP_GADO", ftFloat, 0},
                              {"SEQUENCIAL_NOTA_ENTRADA", ftFloat, 0},
                              {"ID_ORDEM_COMPRA_GADO", ftFloat, 0},
                              {"PECUARISTA", ftString, 100},
                              {"PROPRIEDADE", ftString, 40},
                              {"VALOR_TOTAL", ftFloat, 0}});
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MontaConsultas() {
  auto consulta = [this](const char* nome, const std::string& sql) {
    auto* q = Own<data::TQuery>(this, nome, "TQuery", &Database1());
    q->SetSQLText(sql);
    return q;
  };
  q_CategoriaEntrada = consulta(
      "q_CategoriaEntrada",
      "SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\","
      " RELACIONAR_DOCUMENTOS, NVL(DEVOLUCAO, 0) DEVOLUCAO,"
      " NVL(REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM,"
      " NVL(UTILIZA_QUANTIDADE_CAIXA, 0) UTILIZA_QUANTIDADE_CAIXA,"
      " NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO, NVL(SERVICOS, 0) SERVICOS,"
      " NVL(ID_MODALIDADE_TRANSPORTE, 0) ID_MODALIDADE_TRANSPORTE,"
      " NVL(SOLICITAR_BOLETIM_OCORRENCIA, 0) SOLICITAR_BOLETIM_OCORRENCIA,"
      " NVL(CONTRATO_DESPESA, 0) CONTRATO_DESPESA,"
      " NVL(EXIGE_ORDEM_COMPRA_ANIMAIS, 0) EXIGE_ORDEM_COMPRA_ANIMAIS,"
      " NVL(IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME_NOTA_DEVOLUCAO, NVL(FRETE, 0) FRETE,"
      " EMPENHO_FRETE, OBJETO_CUSTO_FRETE,"
      " NVL(PERMITIR_TRANSP_INTERESTADUAL, 0) PERMITIR_TRANSP_INTERESTADUAL,"
      " NVL(OBTER_CONTA_DOC_REFERENCIADO, 0) OBTER_CONTA_DOC_REFERENCIADO"
      " FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
  Q_SituacaoTributaria = consulta(
      "Q_SituacaoTributaria",
      "SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA, CODIGO_TIPO_REDUCAO"
      " FROM ZELTA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO");
  Q_FormatoST = consulta("Q_FormatoST",
                         "SELECT NULL CODIGO, ' ' DESCRICAO FROM DUAL UNION ALL"
                         " SELECT 1, 'ICMS Retido por ST' FROM DUAL UNION ALL"
                         " SELECT 2, 'ICMS/ST Apurado no Momento da Entrada no Estabelecimento'"
                         " FROM DUAL");
  Q_ParametrosMateriais =
      consulta("Q_ParametrosMateriais",
               "SELECT CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO FROM ZELTA_MAT.PARAMETRO_MATERIAIS"
               " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_Almoxarifado = consulta("Q_Almoxarifado",
                            "SELECT CODIGO_ALMOXARIFADO, DESCRICAO FROM ZELTA_MAT.ALMOXARIFADO"
                            " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY CODIGO_ALMOXARIFADO");
  Q_Titulo_Adiantamento = consulta("Q_Titulo_Adiantamento", kSqlTituloAdiantamento);
  Q_Titulo_Adiantamento->ParamByName("CGC_FORNECEDOR")->SetDataType(data::ftString);
  Q_Titulo_Adiantamento->ParamByName("CODIGO_EMPRESA")->SetDataType(data::ftFloat);
  Q_VerificaTransportadora = consulta("Q_VerificaTransportadora", kSqlVerificaTransportadora);
  Q_BuscaNotaEntradaSaida = consulta("Q_BuscaNotaEntradaSaida", kSqlBuscaNotaEntradaSaida);
  Q_BuscaNfe = consulta(
      "Q_BuscaNfe",
      "SELECT ID_NOTA_FISCAL, TIPO_DOCUMENTO, SEQUENCIAL_NOTA, ESPECIE, SERIE, NUMERO_DOCUMENTO,"
      " DATA_EMISSAO, CHAVE_ACESSO FROM ZELTA_NFE.NOTA_FISCAL"
      " WHERE CHAVE_ACESSO = :CHAVE_ACESSO AND CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_BuscaNFP = consulta(
      "Q_BuscaNFP",
      "SELECT ID_NOTA_FISCAL_PRODUTOR FROM ZELTA_PEC.NOTA_FISCAL_PRODUTOR"
      " WHERE TRUNC(DATA_EMISSAO) = :DATA_EMISSAO AND ESPECIE = :ESPECIE"
      " AND NUMERO_NOTA_FISCAL_PRODUTOR = :NUMERO AND SERIE = :SERIE AND CHAVE_ACESSO IS NULL"
      " AND (:FILTRA_VALOR = 0 OR VALOR_TOTAL = :VALOR)");
  Q_BuscaNFP->ParamByName("DATA_EMISSAO")->SetDataType(data::ftDate);
  Q_BuscaNFP->ParamByName("NUMERO")->SetDataType(data::ftFloat);
  Q_insereDocReferenciado = consulta(
      "Q_insereDocReferenciado",
      "BEGIN\n"
      "  INSERT INTO ZELTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS,"
      " SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, CHAVE_ACESSO,"
      " ID_NOTA_FISCAL_PRODUTOR, TIPO, MODELO, NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO)\n"
      "  VALUES (:ID_NOTA_ENTRADA_DOCUMENTOS, :SEQUENCIAL_NOTA_ENTRADA, :NOTA_ENTRADA_RELACIONADA,"
      " :NOTA_SAIDA_RELACIONADA, :CHAVE_ACESSO, :ID_NOTA_FISCAL_PRODUTOR, :TIPO, :MODELO,"
      " :NUMERO_DOCUMENTO, :SERIE, :DATA_EMISSAO);\n"
      "END;");
  for (const char* p : {"ID_NOTA_ENTRADA_DOCUMENTOS", "SEQUENCIAL_NOTA_ENTRADA",
                        "NOTA_ENTRADA_RELACIONADA", "NOTA_SAIDA_RELACIONADA",
                        "ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO"})
    Q_insereDocReferenciado->ParamByName(p)->SetDataType(data::ftFloat);
  for (const char* p : {"CHAVE_ACESSO", "TIPO", "MODELO", "SERIE"})
    Q_insereDocReferenciado->ParamByName(p)->SetDataType(data::ftString);
  Q_insereDocReferenciado->ParamByName("DATA_EMISSAO")->SetDataType(data::ftDate);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MontaCabecalho() {
  Panel_Dados = Painel(this, this, "Panel_Dados", alTop, 92);
  Rotulo(this, Panel_Dados, "Documento:", 8, 8);
  L_Documento = Rotulo(this, Panel_Dados, "L_Documento", "", 88, 8, 120);
  Rotulo(this, Panel_Dados, "Remetente:", 216, 8);
  L_Remetente = Rotulo(this, Panel_Dados, "L_Remetente", "", 296, 8, 420);
  Rotulo(this, Panel_Dados, "Valor:", 724, 8);
  L_Valor = Rotulo(this, Panel_Dados, "L_Valor", "", 772, 8, 120);
  Rotulo(this, Panel_Dados, "Data Emissão", 8, 36);
  edt_DataEmi = new TcxDateEdit(this);
  edt_DataEmi->SetName("edt_DataEmi");
  edt_DataEmi->SetParent(Panel_Dados);
  edt_DataEmi->SetBounds(100, 32, 110, 22);
  edt_DataEmi->Clear();
  Rotulo(this, Panel_Dados, "Data Entrada", 224, 36);
  edt_Data = new TcxDateEdit(this);
  edt_Data->SetName("edt_Data");
  edt_Data->SetParent(Panel_Dados);
  edt_Data->SetBounds(316, 32, 110, 22);
  edt_Data->Clear();
  // A change of the entry date decides again whether the automatic rules are in force.
  edt_Data->OnChange = [this](TObject*) {
    AtualizaAvisoPreenchimento();
    HabilitaDesabilitaImpostoEntradaAutomatico();
  };
  Rotulo(this, Panel_Dados, "Categoria Entrada", 440, 36);
  edt_CategoriaEntrada = controles::Numero(this, Panel_Dados, "edt_CategoriaEntrada", 560, 32, 80);
  edt_CategoriaEntrada->SetText("");
  edt_CategoriaEntrada->OnChange = [this](TObject*) { AtualizaAvisoPreenchimento(); };
  edt_CategoriaEntrada->OnExit = [this](TObject* s) { edt_CategoriaEntradaExit(s); };
  edt_CategoriaEntrada->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edt_CategoriaEntradaKeyDown(s, k, sh);
  };
  b_Pesquisa = controles::Pesquisa(this, Panel_Dados, "b_Pesquisa", 644, 32);
  b_Pesquisa->OnClick = [this](TObject* s) { b_PesquisaClick(s); };
  lblCategoria = Rotulo(this, Panel_Dados, "lblCategoria", "", 674, 36, 330);
  lbPreenchimento = Rotulo(this, Panel_Dados, "lbPreenchimento",
                           "* Preencher a Data de Entrada e Categoria para os ítens serem exibidos",
                           8, 64, 470);
  TFont vermelho = lbPreenchimento->Font();
  vermelho.Color = clRed;
  lbPreenchimento->SetFont(vermelho);
  Label8 = Rotulo(this, Panel_Dados, "Label8",
                  "*Agrupar Qtde: Não somar a quantidade ao fazer a importação", 490, 64, 400);
  btnPreview = new TSpeedButton(this);
  btnPreview->SetName("btnPreview");
  btnPreview->SetParent(Panel_Dados);
  btnPreview->SetCaption("&DANFE");
  btnPreview->SetBounds(1010, 30, 90, 26);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MontaPainelDireito() {
  pnTopoDireito = Painel(this, this, "pnTopoDireito", alTop, 120);
  auto botoes = [this](TGroupBox* g, const char* mais, const char* dicaMais, const char* menos,
                       const char* dicaMenos) {
    TPanel* p = Painel(this, g, (std::string(mais) + "_Painel").c_str(), alLeft, 32);
    return std::pair{BotaoGrade(this, p, mais, dicaMais, TStockGlyph::New, 4),
                     BotaoGrade(this, p, menos, dicaMenos, TStockGlyph::Delete, 32)};
  };
  gbBoletimOcorrencia =
      Grupo(this, pnTopoDireito, "gbBoletimOcorrencia", "Boletim Ocorrência", alLeft, 520);
  std::tie(btnAdicionaBO, btnExcluiBO) =
      botoes(gbBoletimOcorrencia, "btnAdicionaBO", "Adiciona B.O.", "btnExcluiBO", "Exclui B.O.");
  GRB_RegraFinanceira =
      Grupo(this, gbBoletimOcorrencia, "GRB_RegraFinanceira", "Regra Financeira", alRight, 150);
  cxDB_RegraFinanceira = new TcxRadioGroup(this);
  cxDB_RegraFinanceira->SetName("cxDB_RegraFinanceira");
  cxDB_RegraFinanceira->SetParent(GRB_RegraFinanceira);
  cxDB_RegraFinanceira->SetAlign(alClient);
  cxDB_RegraFinanceira->SetCaption("");
  cxDB_RegraFinanceira->Items()->Add("Reembolso");
  cxDB_RegraFinanceira->Items()->Add("Compensação");
  grdBO = Grade(this, gbBoletimOcorrencia, "grdBO", viewBO, "viewBO", DS_BO);
  controles::Coluna(viewBO, "ID_BOLETIM_OCORRENCIA_DEV", "B.O.", 70);
  controles::Coluna(viewBO, "DATA", "Data", 120);
  controles::Coluna(viewBO, "SEQUENCIAL_PEDIDO", "Pedido", 80);
  controles::Coluna(viewBO, "NF", "N.F.", 70);
  controles::Coluna(viewBO, "TIPO_DEVOLUCAO", "Tipo Devolução", 100);

  gbOrdemCompra = Grupo(this, pnTopoDireito, "gbOrdemCompra", "Ordem Compra", alLeft, 420);
  std::tie(b_add_ordem, b_exclui_ordem) = botoes(gbOrdemCompra, "b_add_ordem", "Adiciona Ordem",
                                                 "b_exclui_ordem", "Exclui Ordem");
  grdOrdemCompra =
      Grade(this, gbOrdemCompra, "grdOrdemCompra", viewOrdemCompra, "viewOrdemCompra",
            DS_OrdemCompra);
  controles::Coluna(viewOrdemCompra, "ANO_ORDEM_COMPRA", "Ano", 60);
  controles::Coluna(viewOrdemCompra, "NUMERO_ORDEM_COMPRA", "Número", 90);
  controles::Coluna(viewOrdemCompra, "CODIGO_EMPENHO", "Conta Contábil", 100);
  controles::Coluna(viewOrdemCompra, "PRAZO_PAGAMENTO", "Prazo Pagamento", 120);
  Memo_OrdemCompra = new TMemo(this);
  Memo_OrdemCompra->SetName("Memo_OrdemCompra");
  Memo_OrdemCompra->SetParent(gbOrdemCompra);
  Memo_OrdemCompra->SetReadOnly(true);
  Memo_OrdemCompra->SetVisible(false);

  gbOrdemCompraAnimais =
      Grupo(this, pnTopoDireito, "gbOrdemCompraAnimais", "Ordem Compra Animais", alLeft, 520);
  std::tie(btnAdicionaOcAnimais, btnExcluiOcAnimais) =
      botoes(gbOrdemCompraAnimais, "btnAdicionaOcAnimais", "Adiciona Ordem de Compra de Animais",
             "btnExcluiOcAnimais", "Exclui Ordem de Compra de Animais");
  grdOcAnimais = Grade(this, gbOrdemCompraAnimais, "grdOcAnimais", viewOcAnimais, "viewOcAnimais",
                       DS_OcAnimais);
  controles::Coluna(viewOcAnimais, "ID_ORDEM_COMPRA_GADO", "Ordem", 70);
  controles::Coluna(viewOcAnimais, "PECUARISTA", "Pecuarista", 200);
  controles::Coluna(viewOcAnimais, "PROPRIEDADE", "Propriedade", 140);
  controles::Coluna(viewOcAnimais, "VALOR_TOTAL", "Valor Total", 100);

  gbContratoDespesas =
      Grupo(this, pnTopoDireito, "gbContratoDespesas", "Contrato Despesas", alLeft, 420);
  Rotulo(this, gbContratoDespesas, "Contrato", 8, 24);
  edtContrato = controles::Campo(this, gbContratoDespesas, "edtContrato", 80, 20, 90);
  btnContrato = controles::Pesquisa(this, gbContratoDespesas, "btnContrato", 174, 20);
  txtContrato = Rotulo(this, gbContratoDespesas, "txtContrato", "", 204, 24, 200);
  Rotulo(this, gbContratoDespesas, "Parcela", 8, 56);
  edtParcela = controles::Campo(this, gbContratoDespesas, "edtParcela", 80, 52, 90);
  edtParcela->SetEnabled(false);
  btnParcela = controles::Pesquisa(this, gbContratoDespesas, "btnParcela", 174, 52);
  txtValor = Rotulo(this, gbContratoDespesas, "txtValor", "", 204, 56, 200);
  Rotulo(this, gbContratoDespesas, "Vencimento", 8, 88);
  edtDataVencimento = new TcxDateEdit(this);
  edtDataVencimento->SetName("edtDataVencimento");
  edtDataVencimento->SetParent(gbContratoDespesas);
  edtDataVencimento->SetBounds(80, 84, 110, 22);
  edtDataVencimento->Clear();
  for (TGroupBox* g : {gbBoletimOcorrencia, gbOrdemCompra, gbOrdemCompraAnimais, gbContratoDespesas})
    g->SetVisible(false);
  // The panel takes room only while a box of the category shows.
  pnTopoDireito->SetVisible(false);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MontaVencimentos() {
  pnlVencimentos = Painel(this, this, "pnlVencimentos", alTop, 160);
  grpDocReferenciados = Grupo(this, pnlVencimentos, "grpDocReferenciados",
                              "Documentos Referenciados", alLeft, 470);
  pnlDocRefNaoEncontrado = Painel(this, grpDocReferenciados, "pnlDocRefNaoEncontrado", alBottom, 22);
  pnlDocRefNaoEncontrado->SetCaption(
      "Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está "
      "fechada");
  pnlDocRefNaoEncontradoSaida =
      Painel(this, grpDocReferenciados, "pnlDocRefNaoEncontradoSaida", alBottom, 22);
  pnlDocRefNaoEncontradoSaida->SetCaption("Documento referenciado como Nota de Saída não autorizado.");
  pnlDocRefNaoEncontrado->SetVisible(false);
  pnlDocRefNaoEncontradoSaida->SetVisible(false);
  cxGridDocRef = Grade(this, grpDocReferenciados, "cxGridDocRef", cxGridDBTableView1,
                       "cxGridDBTableView1", DS_DocRelacionados);
  cxGridDBTableView1->Editing = false;
  controles::Coluna(cxGridDBTableView1, "tipo_doc", "Tipo", 76);
  controles::Coluna(cxGridDBTableView1, "especie", "Espécie", 56);
  controles::Coluna(cxGridDBTableView1, "Mod", "Mod.", 40);
  controles::Coluna(cxGridDBTableView1, "serie", "Série", 44);
  controles::Coluna(cxGridDBTableView1, "Nota", "Nota", 76);
  controles::Coluna(cxGridDBTableView1, "DataEmissao", "Emissão", 80);
  controles::Coluna(cxGridDBTableView1, "Valor", "Valor", 76);
  controles::Coluna(cxGridDBTableView1, "chaveacesso", "Chave de Acesso", 320);

  grpTituloPagar = Grupo(this, pnlVencimentos, "grpTituloPagar", "Títulos a Pagar", alLeft, 600);
  pTituloPagar = Painel(this, grpTituloPagar, "pTituloPagar", alLeft, 32);
  sbInserirTitulo = BotaoGrade(this, pTituloPagar, "sbInserirTitulo", "Inclui Titulo",
                               TStockGlyph::New, 4);
  sbExcluirTitulo = BotaoGrade(this, pTituloPagar, "sbExcluirTitulo", "Exclui Titulo",
                               TStockGlyph::Delete, 32);
  cxGrid2 = Grade(this, grpTituloPagar, "cxGrid2", cxGrid2DBTableView1, "cxGrid2DBTableView1",
                  DS_Titulos);
  ColunaEditavel(cxGrid2DBTableView1, "Fornecedor", "Fornecedor", 76);
  controles::Coluna(cxGrid2DBTableView1, "RazaoSocial", "Razão Social", 0);
  ColunaEditavel(cxGrid2DBTableView1, "DataVencimento", "Data Vencimento", 100);
  ColunaEditavel(cxGrid2DBTableView1, "Valor", "Valor", 90);
  controles::Coluna(cxGrid2DBTableView1, "AdiantamentoDescricao", "Observação", 90);
  cxGrid2DBTableView1->AddFooterSummary(cxGrid2DBTableView1->GetColumnByFieldName("Valor"), skSum,
                                        "###,###,###,##0.00");

  GBDistribuicao =
      Grupo(this, pnlVencimentos, "GBDistribuicao", "Distribuição Financeira", alClient, 0);
  TPanel* p = Painel(this, GBDistribuicao, "pnDistribuicaoBotoes", alLeft, 32);
  BIncluirDistribuicao = BotaoGrade(this, p, "BIncluirDistribuicao", "Inclui Distribuição",
                                    TStockGlyph::New, 4);
  BExcluirDistribuicao = BotaoGrade(this, p, "BExcluirDistribuicao", "Exclui Distribuição",
                                    TStockGlyph::Delete, 32);
  grdDistribuicao = Grade(this, GBDistribuicao, "grdDistribuicao", viewDistribuicao,
                          "viewDistribuicao", DS_Distribuicao);
  controles::Coluna(viewDistribuicao, "ContaContabil", "Conta Contábil", 130);
  controles::Coluna(viewDistribuicao, "ObjetoCusto", "Objeto de Custo", 110);
  controles::Coluna(viewDistribuicao, "Valor", "Valor", 80);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MontaItens() {
  Panel3 = Painel(this, this, "Panel3", alClient, 0);
  Panel13 = Painel(this, Panel3, "Panel13", alTop, 30);
  btnVisualizaRegrasImpostos = new TSpeedButton(this);
  btnVisualizaRegrasImpostos->SetName("btnVisualizaRegrasImpostos");
  btnVisualizaRegrasImpostos->SetParent(Panel13);
  btnVisualizaRegrasImpostos->SetBounds(4, 3, 200, 24);
  btnVisualizaRegrasImpostos->SetCaption("Regras de Impostos");
  btnVisualizaRegrasImpostos->SetHint("Visualizar Regras de Impostos");
  btnVisualizaRegrasImpostos->SetVisible(false);
  cxGrid1 = Grade(this, Panel3, "cxGrid1", cxGrid1DBBandedTableView1, "cxGrid1DBBandedTableView1",
                  DS_Itens);
  cxGrid1->SetAlign(alTop);
  cxGrid1->SetHeight(262);
  cxGrid1->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { cxGrid1KeyDown(s, k, sh); };
  TcxGridDBBandedTableView* v = cxGrid1DBBandedTableView1;
  for (const char* banda : {"Itens", "Material", "CFOP", "ICMS", "ICMS ST", "IPI", "PIS/COFINS"})
    v->AddBand(banda);
  struct TColunaItem {
    const char* campo;
    const char* titulo;
    int largura, banda;
    bool editavel;
  };
  for (const TColunaItem& c : {TColunaItem{"ProdutoDe", "Produto", 70, 0, false},
                               {"ProdutoDescricao", "Descrição", 180, 0, false},
                               {"UnidadeMedida", "Un.", 36, 0, false},
                               {"ProdutoQtde", "Qtde", 70, 0, false},
                               {"ProdutoUnitario", "Unitário", 80, 0, false},
                               {"ProdutoValorLiquido", "Valor Líquido", 90, 0, false},
                               {"NotaRemessa", "Nota Remessa", 100, 0, true},
                               {"ProdutoPara", "Material", 70, 1, true},
                               {"DescricaoProdutoPara", "Descrição Material", 160, 1, false},
                               {"UnidadeMaterial", "Un. Compra", 70, 1, true},
                               {"QtdeCxPc", "Cx/Pç", 50, 1, true},
                               {"QuantidadeCompra", "Qtde Compra", 80, 1, false},
                               {"FatorConversao", "Fator", 50, 1, true},
                               {"QuantidadeConvertida", "Qtde Estoque", 80, 1, false},
                               {"CodigoAlmoxarifado", "Almoxarifado", 80, 1, true},
                               {"AgruparMaterial", "Agrupar Qtde*", 96, 1, true},
                               {"CfopDe", "De", 50, 2, false},
                               {"CfopPara", "Para", 60, 2, true},
                               {"IcmsDe", "De", 40, 3, false},
                               {"IcmsPara", "Para", 50, 3, true},
                               {"AliquotaIcms", "Alíquota", 60, 3, true},
                               {"ReducaoIcms", "Redução", 60, 3, true},
                               {"AliquotaIcmsST", "Alíquota", 60, 4, false},
                               {"IpiDe", "De", 40, 5, false},
                               {"IpiPara", "Para", 50, 5, true},
                               {"AliquotaIPI", "Alíquota", 60, 5, true},
                               {"CofinsDe", "De", 40, 6, false},
                               {"CofinsPara", "Para", 50, 6, true},
                               {"AliquotaPis", "PIS", 50, 6, true},
                               {"AliquotaCofins", "COFINS", 56, 6, true}}) {
    TcxGridDBColumn* col = ColunaEditavel(v, c.campo, c.titulo, c.largura, c.banda);
    col->Editing = c.editavel;
  }
  ColunaItem("AgruparMaterial")->CheckBox = true;
  ColunaItem("NotaRemessa")->SetVisible(false);
  ColunaItem("QtdeCxPc")->SetVisible(false);
  ColunaItem("ReducaoIcms")->SetVisible(false);
  v->AddFooterSummary(ColunaItem("ProdutoValorLiquido"), skSum, "###,###,###,##0.00");

  pnlGerandoNota = Painel(this, Panel3, "pnlGerandoNota", alTop, 40);
  pnlGerandoNota->SetCaption("Aguarde, criando nota!");
  pnlGerandoNota->SetVisible(false);
}

TcxGridDBColumn* TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ColunaItem(const std::string& campo) const {
  return cxGrid1DBBandedTableView1->GetColumnByFieldName(campo);
}

// ------------------------------------------------------------------------ lifecycle

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  Confere = false;
  ExisteRegraCTE = false;
  ExisteRegraNFE = false;
  ImportacaoAutomatica = false;
  if (!RegrasImposto) RegrasImposto = new TF_Nota_Entrada_Detalhe_Item_RegrasImposto(nullptr);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  HabilitaDesabilitaImpostoEntradaAutomatico();
  CarregaDadosNotaFiscal();
  pnlDocRefNaoEncontrado->SetVisible(false);
  pnlDocRefNaoEncontradoSaida->SetVisible(false);
  vCategoriaServico = 0;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormClose(TObject* Sender, TCloseAction& Action) {
  Action = caFree;
  TF_DetailGrid5::FormClose(Sender, Action);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(const std::string& tipo) {
  try {
    XMLDocument1.SetActive(true);
  } catch (const xml::EDOMParseError& e) {
    throw rtl::Exception(importacaoxml::MensagemXmlInvalido(e));
  }
  auto ouCpf = [](const std::string& cnpj, const std::string& cpf) {
    return cnpj.empty() ? cpf : cnpj;
  };
  if (tipo != "NFE") {
    DocXMLCTe = procCTe_v200::BindCteProc200(XMLDocument1);
    DocXML = nullptr;
    auto* inf = DocXMLCTe->CTe()->infCte();
    CNPJDestinatario = ouCpf(inf->dest()->CNPJ(), inf->dest()->CPF());
    CNPJEmitente = inf->emit()->CNPJ();
    return;
  }
  DocXML = procNFe_v400::BindNfeProc400(XMLDocument1);
  DocXMLCTe = nullptr;
  auto* inf = DocXML->NFe()->infNFe();
  CNPJDestinatario = ouCpf(inf->dest()->CNPJ(), inf->dest()->CPF());
  CNPJEmitente = ouCpf(inf->emit()->CNPJ(), inf->emit()->CPF());
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RazaoSocialEmitente() const {
  return L_Remetente->Caption();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Avisa(const std::string& texto,
                                                     const std::string& titulo) {
  if (ImportacaoAutomatica) throw rtl::Exception(texto);
  Application->MessageBox(texto, titulo, MB_OK | MB_ICONINFORMATION);
}

// --------------------------------------------------------------------- the category

double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CategoriaDigitada() const {
  const std::string t = rtl::Trim(edt_CategoriaEntrada->Text());
  if (t.empty()) return 0;
  return static_cast<double>(edt_CategoriaEntrada->Value());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaAvisoPreenchimento() {
  // A category of 0 or below is none.
  lbPreenchimento->SetVisible(edt_Data->Empty() || CategoriaDigitada() <= 0);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaExit(TObject*) {
  vRealizaApontamentoRetornoNotaRemessa = 0;
  vIdModalidadeTransporte = 0;
  const double categoria = CategoriaDigitada();
  lblCategoria->SetCaption(Txt(BuscaValor("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                                          "SEQUENCIAL_CATEGORIA_ENTRADA",
                                          rtl::Variant(categoria))));
  bool aplicada = false;
  if (categoria > 0) {
    if (categoria != old_Categoria) permiteAlterarAliqPISCOFINS = false;
    data::TQuery& c = *q_CategoriaEntrada;
    c.Close();
    c.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetAsFloat(categoria);
    c.Open();
    ColunaItem("QtdeCxPc")->SetVisible(!c.IsEmpty() &&
                                       Num(c.FieldByName("UTILIZA_QUANTIDADE_CAIXA")->Value()) == 1);
    if (c.IsEmpty()) {
      if (edt_CategoriaEntrada->CanFocus()) edt_CategoriaEntrada->SetFocus();
      throw rtl::Exception("Categoria de entrada não cadastrada");
    }
    SeqCategoriaEntrada_ = rtl::Variant(categoria);
    if (old_Categoria == 0) {
      buscaDeParaCategoria();
      unificaOrdensCompra();
    }
    vRealizaApontamentoRetornoNotaRemessa =
        static_cast<int>(Num(c.FieldByName("REALIZAR_APONTAMENTO_RET_REM")->Value()));
    vCategoriaServico = static_cast<int>(Num(c.FieldByName("SERVICOS")->Value()));
    vIdModalidadeTransporte = static_cast<int>(Num(c.FieldByName("ID_MODALIDADE_TRANSPORTE")->Value()));
    vPermiteTrasporteInterestadual =
        static_cast<int>(Num(c.FieldByName("PERMITIR_TRANSP_INTERESTADUAL")->Value()));
    const bool quantidades = Num(c.FieldByName("DEVOLUCAO")->Value()) == 1 ||
                             Num(c.FieldByName("NOTA_COMPLEMENTO")->Value()) == 1;
    ColunaItem("QuantidadeConvertida")->Editing = quantidades;
    ColunaItem("QuantidadeCompra")->Editing = quantidades;
    geraTitulosAutomaticos();
    aplicada = true;
  }
  exibeColunaNotaRemessa();
  if (aplicada) {
    if (!RxMemoryData->IsEmpty()) {
      const std::string icms = Txt(RxMemoryData->FieldByName("IcmsDe")->Value());
      data::TQuery& s = *Q_SituacaoTributaria;
      s.Close();
      // The codes are texts ("020"): a number bound against them finds none on either engine.
      s.ParamByName("CODIGO")->SetAsString(rtl::Trim(icms).empty() ? "0" : rtl::Trim(icms));
      s.Open();
      const double tipo = s.IsEmpty() ? 0 : Num(s.FieldByName("CODIGO_TIPO_TRIBUTACAO")->Value());
      const double reducao = s.IsEmpty() ? 0 : Num(s.FieldByName("CODIGO_TIPO_REDUCAO")->Value());
      ColunaItem("ReducaoIcms")->SetVisible(tipo == 1 && reducao != 0);
      if (tipo == 1 && reducao == 0 &&
          (RxMemoryDataAux->State() == data::dsEdit || RxMemoryDataAux->State() == data::dsInsert)) {
        RxMemoryDataAux->FieldByName("ReducaoIcms")->SetAsFloat(0);
        if (RxMemoryData->State() == data::dsEdit || RxMemoryData->State() == data::dsInsert)
          RxMemoryData->FieldByName("ReducaoIcms")->SetAsFloat(0);
      }
    }
    limpaDadosCategoria();
    configuraPaineisCategoria();
  }
  AtualizaAvisoPreenchimento();
  HabilitaDesabilitaImpostoEntradaAutomatico();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::limpaDadosCategoria() {
  NumeroTitulo.clear();
  SeqTituloPagar = 0;
  for (TEdit* e : {edtContrato, edtParcela}) e->SetText("");
  txtContrato->SetCaption("");
  txtValor->SetCaption("");
  edtDataVencimento->Clear();
  RxMemoryOrdemCompra->EmptyTable();
  RxMemoryBO->EmptyTable();
  RxMemoryOcAnimais->EmptyTable();
  solicita_boletim_ocorrencia = 0;
  contrato_despesa = 0;
  ordem_compra_animais = 0;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::configuraPaineisCategoria() {
  data::TQuery& c = *q_CategoriaEntrada;
  auto flag = [&c](const char* coluna) {
    return c.Active() && !c.IsEmpty() && Num(c.FieldByName(coluna)->Value()) == 1;
  };
  const bool nfe = TipoDocumentoXML == "NFe";
  solicita_boletim_ocorrencia = 0;
  contrato_despesa = 0;
  ordem_compra_animais = 0;
  for (TWinControl* g : std::initializer_list<TWinControl*>{gbOrdemCompraAnimais, gbContratoDespesas,
                                                           gbBoletimOcorrencia, GRB_RegraFinanceira})
    g->SetVisible(false);
  gbOrdemCompra->SetVisible(nfe);
  if (flag("SOLICITAR_BOLETIM_OCORRENCIA")) {
    solicita_boletim_ocorrencia = 1;
    gbBoletimOcorrencia->SetVisible(true);
    gbOrdemCompra->SetVisible(false);
    // The financial rule of a return applies from the configured start of the new returns.
    const rtl::Variant inicio = LeConfiguracao("INICIO_NOVA_DEV_FINANCEIRA");
    const bool nova = !inicio.IsNull() && !edt_Data->Empty() &&
                      rtl::DateOf(edt_Data->Date()).Value >= rtl::DateOf(inicio.AsDateTime()).Value;
    GRB_RegraFinanceira->SetVisible(nova);
  } else if (flag("CONTRATO_DESPESA")) {
    gbContratoDespesas->SetVisible(true);
    gbOrdemCompra->SetVisible(false);
    contrato_despesa = 1;
  }
  if (flag("EXIGE_ORDEM_COMPRA_ANIMAIS")) {
    for (TWinControl* g : std::initializer_list<TWinControl*>{gbBoletimOcorrencia, gbContratoDespesas,
                                                             gbOrdemCompra, GRB_RegraFinanceira})
      g->SetVisible(false);
    gbOrdemCompraAnimais->SetVisible(true);
    solicita_boletim_ocorrencia = 0;
    ordem_compra_animais = 1;
  } else {
    gbOrdemCompraAnimais->SetVisible(false);
    ordem_compra_animais = 0;
  }
  pnTopoDireito->SetVisible(gbBoletimOcorrencia->Visible() || gbOrdemCompra->Visible() ||
                            gbOrdemCompraAnimais->Visible() || gbContratoDespesas->Visible());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::exibeColunaNotaRemessa() {
  ColunaItem("NotaRemessa")->SetVisible(vRealizaApontamentoRetornoNotaRemessa == 1);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::atualizaMemoOrdemCompra() {
  std::string linhas;
  data::TMemoryTable& t = *RxMemoryOrdemCompra;
  for (t.First(); !t.Eof(); t.Next()) {
    const rtl::Variant ano = t.FieldByName("ANO_ORDEM_COMPRA")->Value();
    linhas += (ano.IsNull() ? std::string() : rtl::FormatFloat("0", ano.AsFloat())) + "/" +
              Txt(t.FieldByName("NUMERO_ORDEM_COMPRA")->Value()) + "\n";
  }
  Memo_OrdemCompra->SetText(linhas);
}

// ------------------------------------------------------------------ automatic entry tax

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaImpostoEntradaAutomatico() {
  vImpostoEntradaAutomatico = ImpostoEntradaAutomatico(Database1());
  if (vImpostoEntradaAutomatico) {
    vDataImpostoEntradaAutomatico = InicioImpostoEntradaAutomatico(Database1());
    const double entrada = edt_Data->Empty() ? 0 : rtl::DateOf(edt_Data->Date()).Value;
    const double inicio = vDataImpostoEntradaAutomatico.IsNull()
                              ? 0
                              : rtl::DateOf(vDataImpostoEntradaAutomatico.AsDateTime()).Value;
    if (entrada < inicio) vImpostoEntradaAutomatico = false;
  }
  btnVisualizaRegrasImpostos->SetVisible(vImpostoEntradaAutomatico);
  HabilitaDesabilitaColunasImpostoAuto();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaColunasImpostoAuto() {
  // With the rules off each tax column takes the focus in turn, so that the last one keeps it;
  // with them on a focused tax column gives it up.
  for (const char* campo : {"CfopPara", "IcmsPara", "AliquotaIcms", "IpiPara", "AliquotaIPI",
                            "CofinsPara", "AliquotaPis", "AliquotaCofins", "CfopDe", "IcmsDe",
                            "IpiDe", "CofinsDe"}) {
    TcxGridDBColumn* c = ColunaItem(campo);
    if (!vImpostoEntradaAutomatico)
      ColunaFocada = c;
    else if (ColunaFocada == c)
      ColunaFocada = nullptr;
  }
}

// ------------------------------------------------------------------------------ keys

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_PesquisaClick(TObject*) {
  const rtl::Variant v = importacaoxml::PesquisaCategoriaEntrada();
  if (v.IsNull()) return;
  edt_CategoriaEntrada->SetValue(v.AsFloat());
  edt_CategoriaEntradaExit(b_Pesquisa);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaKeyDown(TObject*, Word& Key,
                                                                          TShiftState) {
  if (Key == VK_F3) b_Pesquisa->Click();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1KeyDown(TObject*, Word& Key, TShiftState) {
  // Under the automatic entry-tax rules only the tax buttons are inert (they say so
  // themselves); the product, warehouse, unit and remittance buttons stay the clerk's.
  if (Key != VK_F3 || TipoDocumentoXML != "NFe" || !ColunaFocada) return;
  Key = 0;
  BotaoColuna(ColunaFocada->FieldName);
}
