#include "inbound/import/PesquisasImportacaoXml.h"

#include "frame/routines/Consulta.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"

namespace importacaoxml {

namespace {

// "Contendo" in the dialog's operator list.
constexpr int kOperadorContendo = 3;

void Parametro(data::TParams& p, const char* nome, data::TFieldType tipo, const rtl::Variant& v) {
  p.CreateParam(tipo, nome, data::ptInput)->SetValue(v);
}

double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0 : v.AsFloat();
}

// A code typed in a text field as the number the tables key it by (0 when it is none).
double CodigoNumerico(const std::string& texto) {
  return rtl::StrToFloatDef(rtl::Trim(texto), 0);
}

double FornecedorPorCnpjEntidade(const std::string& cnpj) {
  return Numero(
      ValorConsulta("SELECT MIN(F.CODIGO_FORNECEDOR) FROM ZELTA_MAT.FORNECEDOR F"
                    "  JOIN ZELTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"
                    " WHERE E.CPF_CNPJ = :CNPJ",
                    {{"CNPJ", cnpj}}));
}

// The linked purchase orders as bound values :OC0, :OC1 ... in an IN list.
std::string ListaOrdens(data::TParams& p, const std::vector<std::string>& ordens) {
  std::string lista;
  int n = 0;
  for (const std::string& linha : ordens) {
    const std::string ordem = rtl::Trim(linha);
    if (ordem.empty()) continue;
    const std::string nome = "OC" + std::to_string(n++);
    Parametro(p, nome.c_str(), data::ftString, ordem);
    lista += (lista.empty() ? ":" : ", :") + nome;
  }
  return lista;
}

ListaPesquisa Materiais(const ContextoPesquisa& c) {
  ListaPesquisa l;
  const std::string ordens = ListaOrdens(l.parametros, c.ordensCompra);
  if (!ordens.empty()) {
    // Oracle's '' is null and sorts last: the order's materials first, by order.
    l.sql =
        "SELECT X.CODIGO \"Código\", X.ORDEM \"Ordem Compra\", X.NOME \"Descrição\"\n"
        "  FROM (SELECT M.CODIGO_MATERIAL CODIGO,\n"
        "               SUBSTR(O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA, 1, 15) ORDEM,\n"
        "               M.NOME\n"
        "          FROM ZELTA_MAT.ITEM_COMPRA I\n"
        "          JOIN ZELTA_MAT.ORDEM_COMPRA O\n"
        "            ON O.SEQUENCIAL_ORDEM_COMPRA = I.SEQUENCIAL_ORDEM_COMPRA\n"
        "          JOIN ZELTA_MAT.V_MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
        "         WHERE M.SITUACAO = 'D'\n"
        "           AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (" +
        ordens +
        ")\n"
        "        UNION ALL\n"
        "        SELECT M.CODIGO_MATERIAL, NULL, M.NOME\n"
        "          FROM ZELTA_MAT.V_MATERIAL M\n"
        "         WHERE M.SITUACAO = 'D') X\n"
        " ORDER BY CASE WHEN X.ORDEM IS NULL THEN 1 ELSE 0 END, X.ORDEM, X.CODIGO";
    l.colunaPadrao = 2;
    return l;
  }
  l.sql =
      "SELECT M.CODIGO_MATERIAL \"Código Material\", M.CODIGO_PRODUTO_IMPORTACAO"
      " \"Código Produto\",\n"
      "       M.NOME \"Descrição\"\n"
      "  FROM ZELTA_MAT.V_MATERIAL M\n"
      " WHERE M.SITUACAO = 'D'\n";
  if (c.solicita_boletim_ocorrencia == 1 && c.idBoletimOcorrencia > 0) {
    l.sql +=
        "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B\n"
        "                 JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = B.SEQUENCIAL_PRODUTO\n"
        "                WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :BOLETIM\n"
        "                  AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL)\n";
    Parametro(l.parametros, "BOLETIM", data::ftFloat, c.idBoletimOcorrencia);
  }
  l.sql += " ORDER BY M.CODIGO_MATERIAL";
  l.colunaPadrao = 3;
  return l;
}

ListaPesquisa Situacoes(const char* tabela, const char* codigo, bool soEntrada) {
  ListaPesquisa l;
  l.sql = std::string("SELECT ") + codigo + " \"Código\", DESCRICAO \"Descrição\"\n  FROM " +
          tabela + "\n" + (soEntrada ? " WHERE OPERACAO = 'E'\n" : "") + " ORDER BY " + codigo;
  return l;
}

ListaPesquisa Almoxarifados(const ContextoPesquisa& c) {
  ListaPesquisa l;
  l.sql =
      "SELECT A.CODIGO_ALMOXARIFADO \"Código\", A.NOME \"Descrição\"\n"
      "  FROM ZELTA_MAT.V_ALMOXARIFADO A\n"
      " WHERE A.CODIGO_EMPRESA = :EMPRESA\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_MAT.ESTOQUE E\n"
      "                WHERE E.CODIGO_MATERIAL = :MATERIAL\n"
      "                  AND E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO)\n"
      " ORDER BY A.CODIGO_ALMOXARIFADO";
  Parametro(l.parametros, "EMPRESA", data::ftFloat, c.CodigoEmpresa);
  Parametro(l.parametros, "MATERIAL", data::ftFloat, CodigoNumerico(c.ProdutoPara));
  return l;
}

ListaPesquisa Fornecedores() {
  ListaPesquisa l;
  l.sql =
      "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\"\n"
      "  FROM ZELTA_MAT.FORNECEDOR\n"
      " ORDER BY CODIGO_FORNECEDOR";
  return l;
}

ListaPesquisa Unidades(const ContextoPesquisa& c) {
  ListaPesquisa l;
  l.sql =
      "SELECT U.CODIGO_UNIDADE_MEDIDA \"Código\", U.DESCRICAO \"Descrição\"\n"
      "  FROM ZELTA_MAT.UNIDADE_MEDIDA U\n"
      " WHERE EXISTS (SELECT 1 FROM ZELTA_MAT.CONVERSAO_UNIDADE C\n"
      "                WHERE C.CODIGO_MATERIAL = :MATERIAL\n"
      "                  AND C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA)\n"
      " ORDER BY U.CODIGO_UNIDADE_MEDIDA";
  Parametro(l.parametros, "MATERIAL", data::ftFloat, CodigoNumerico(c.ProdutoPara));
  return l;
}

ListaPesquisa ContasContabeis(const ContextoPesquisa& c) {
  ListaPesquisa l;
  // The group's own account, else the accounts listed for the family and group, or every
  // account when the group lets its materials take any.
  l.sql =
      "SELECT E.CODIGO_EMPENHO \"Conta Contábil\", E.DESCRICAO \"Descrição\"\n"
      "  FROM ZELTA_GER.EMPENHO E\n"
      "  JOIN ZELTA_GER.GRUPO_EMPENHO GE ON GE.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
      " WHERE E.ATIVO = 1 AND GE.TIPO IN ('D', 'I')\n"
      "   AND E.CODIGO_EMPENHO IN (\n"
      "       SELECT G.CODIGO_EMPENHO\n"
      "         FROM ZELTA_MAT.MATERIAL M\n"
      "         JOIN ZELTA_MAT.GRUPO G\n"
      "           ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
      "        WHERE M.CODIGO_MATERIAL = :MATERIAL AND G.CODIGO_EMPENHO IS NOT NULL\n"
      "          AND NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0\n"
      "       UNION\n"
      "       SELECT GOE.CODIGO_EMPENHO\n"
      "         FROM ZELTA_MAT.MATERIAL M\n"
      "         JOIN ZELTA_MAT.GRUPO G\n"
      "           ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
      "         JOIN ZELTA_MAT.GRUPO_OBJETO_EMPENHO GOE\n"
      "           ON GOE.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GOE.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
      "        WHERE M.CODIGO_MATERIAL = :MATERIAL AND G.CODIGO_EMPENHO IS NULL\n"
      "          AND NVL(G.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0\n"
      "       UNION\n"
      "       SELECT T.CODIGO_EMPENHO\n"
      "         FROM ZELTA_GER.EMPENHO T\n"
      "        WHERE EXISTS (SELECT 1 FROM ZELTA_MAT.MATERIAL M\n"
      "                        JOIN ZELTA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA\n"
      "                                              AND G.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
      "                       WHERE M.CODIGO_MATERIAL = :MATERIAL\n"
      "                         AND G.PERMITE_TODAS_CONTAS_CONSUMO = 1))\n"
      " ORDER BY E.CODIGO_EMPENHO";
  Parametro(l.parametros, "MATERIAL", data::ftFloat, CodigoNumerico(c.ProdutoPara));
  return l;
}

ListaPesquisa ObjetosCusto(const ContextoPesquisa& c) {
  // Q_ContaContabil: the account of the company, or of a company it is a branch of.
  const rtl::Variant conta = ValorConsulta(
      "SELECT MIN(C.CODIGO_CONTA_CONTABIL) FROM ZELTA_FIS.CONTA_CONTABIL C\n"
      " WHERE C.CONTA = :CONTA\n"
      "   AND (C.CODIGO_EMPRESA = :EMPRESA\n"
      "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELTA_FIS.FILIAL F\n"
      "                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))",
      {{"CONTA", c.CodigoContaContabil}, {"EMPRESA", c.CodigoEmpresa}});
  const double objetosDaConta =
      conta.IsNull()
          ? 0
          : Numero(ValorConsulta("SELECT COUNT(*) FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO"
                                 " WHERE CODIGO_CONTA_CONTABIL = :C",
                                 {{"C", conta}}));
  ListaPesquisa l;
  l.sql =
      "SELECT O.CODIGO_OBJETO_CUSTO \"Código\", O.DESCRICAO \"Descrição\"\n"
      "  FROM ZELTA_GER.OBJETO_CUSTO O\n"
      " WHERE O.ATIVO = 1\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO OCF\n"
      "                 JOIN ZELTA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = "
      "OCF.CODIGO_FUNCIONARIO\n"
      "                WHERE OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
      "                  AND F.USERNAME = :USUARIO)\n";
  Parametro(l.parametros, "USUARIO", data::ftString, UsuarioAtual());
  if (objetosDaConta > 1) {
    l.sql +=
        "   AND EXISTS (SELECT 1 FROM ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
        "                WHERE CO.CODIGO_CONTA_CONTABIL = :CONTA_CONTABIL\n"
        "                  AND CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)\n";
    Parametro(l.parametros, "CONTA_CONTABIL", data::ftFloat, conta);
  }
  l.sql += " ORDER BY O.CODIGO_OBJETO_CUSTO";
  return l;
}

ListaPesquisa NotasRemessa(const ContextoPesquisa& c) {
  ListaPesquisa l;
  l.sql =
      "SELECT DISTINCT S.NOTA_SAIDA \"Nota Saída\", S.DATA_SAIDA \"Data Saída\"\n"
      "  FROM ZELTA_MAT.NOTA_SAIDA S\n"
      "  JOIN ZELTA_VEN.CATEGORIA_PEDIDO CP\n"
      "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = S.SEQUENCIAL_CATEGORIA_PEDIDO\n"
      "  JOIN ZELTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = S.CODIGO_CLIENTE\n"
      "  JOIN ZELTA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CL.ID_ENTIDADE\n"
      " WHERE S.SITUACAO = 'I' AND CP.REMESSA_ARMAZENAGEM = 1\n"
      "   AND F.CODIGO_FORNECEDOR = :FORNECEDOR\n"
      "   AND EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO I\n"
      "                 JOIN ZELTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "                WHERE I.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n"
      "                  AND P.CODIGO_MATERIAL = :MATERIAL)\n"
      " ORDER BY S.DATA_SAIDA";
  Parametro(l.parametros, "FORNECEDOR", data::ftFloat, c.codigo_fornecedor);
  Parametro(l.parametros, "MATERIAL", data::ftFloat, CodigoNumerico(c.ProdutoPara));
  return l;
}

}  // namespace

int PrimeiroDigitoCfop(const std::string& cfop) {
  const std::string texto = rtl::FloatToStr(CodigoNumerico(cfop));
  const char d = texto.empty() ? '0' : texto.front();
  return d >= '0' && d <= '9' ? d - '0' : 0;
}

RegraCfop montaRegraCfop(const std::string& TipoDocumentoXML, const std::string& CfopDe) {
  RegraCfop r;
  if (TipoDocumentoXML != "NFe") return r;
  const int digito = PrimeiroDigitoCfop(CfopDe);
  if (digito < 5 || digito > 7) return r;
  // Fixed bounds of four-digit codes: 5 takes the 1s, 6 the 2s, 7 the 3s.
  const std::string de = std::to_string((digito - 4) * 1000);
  const std::string ate = std::to_string((digito - 3) * 1000);
  r.ExisteRegraNFE = true;
  r.SQLRegraCFOPNFE =
      "SELECT CODIGO_NATUREZA_OPERACAO \"Código\", NOME \"Descrição\"\n"
      "  FROM ZELTA_MAT.NATUREZA_OPERACAO\n"
      " WHERE OPERACAO = 'E'\n"
      "   AND CODIGO_NATUREZA_OPERACAO >= " +
      de + " AND CODIGO_NATUREZA_OPERACAO < " + ate + "\n ORDER BY CODIGO_NATUREZA_OPERACAO";
  return r;
}

bool MesmoEstadoFornecedor(double codigoFornecedor, double codigoEmpresa) {
  return Numero(ValorConsulta(
             "SELECT COUNT(*) FROM ZELTA_MAT.FORNECEDOR F, ZELTA_FIS.EMPRESA E\n"
             " WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR AND E.CODIGO_EMPRESA = :EMPRESA\n"
             "   AND F.UF = E.UF",
             {{"FORNECEDOR", codigoFornecedor}, {"EMPRESA", codigoEmpresa}})) > 0;
}

bool ExcecaoInterestadual(const ContextoPesquisa& c) {
  if (c.vPermiteTrasporteInterestadual != 1) return false;
  return Numero(ValorConsulta(
             "SELECT COUNT(*) FROM ZELTA_MAT.CATEGORIA_EXCECAO_UF_CFOP\n"
             " WHERE UF = :UF AND SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA",
             {{"UF", c.UfDestinatario}, {"CATEGORIA", CodigoNumerico(c.categoriaEntrada)}})) > 0;
}

ListaPesquisa ListaCfopEntrada(const ContextoPesquisa& c, double codigoFornecedor) {
  ListaPesquisa l;
  const RegraCfop regra = montaRegraCfop(c.TipoDocumentoXML, c.CfopDe);
  if (regra.ExisteRegraNFE) {
    l.sql = regra.SQLRegraCFOPNFE;
    return l;
  }
  l.sql =
      "SELECT CODIGO_NATUREZA_OPERACAO \"Código\", NOME \"Descrição\"\n"
      "  FROM ZELTA_MAT.NATUREZA_OPERACAO\n"
      " WHERE OPERACAO = 'E'\n";
  if (!ExcecaoInterestadual(c)) {
    l.sql += "   AND TIPO_NATUREZA = :TIPO_NATUREZA\n";
    Parametro(l.parametros, "TIPO_NATUREZA", data::ftString,
              MesmoEstadoFornecedor(codigoFornecedor, c.CodigoEmpresa) ? "DE" : "FE");
  }
  l.sql += " ORDER BY CODIGO_NATUREZA_OPERACAO";
  return l;
}

ListaPesquisa MontaPesquisa(int kind, const ContextoPesquisa& c) {
  switch (kind) {
    case psMaterial:
      return Materiais(c);
    case psCfop:
      return ListaCfopEntrada(c, FornecedorPorCnpjEntidade(c.CNPJEmitente));
    case psIcms:
      return Situacoes("ZELTA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_SITUACAO_TRIBUTARIA", false);
    case psIpi:
      return Situacoes("ZELTA_FIS.SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI", true);
    case psCofins:
      return Situacoes("ZELTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "CODIGO_SITUACAO_PIS_COFINS",
                       true);
    case psAlmoxarifado:
      return Almoxarifados(c);
    case psFornecedor:
      return Fornecedores();
    case psUnidade:
      return Unidades(c);
    case psContaContabil:
      return ContasContabeis(c);
    case psObjetoCusto:
      return ObjetosCusto(c);
    case psNotaRemessa:
      return NotasRemessa(c);
    default:
      return {};
  }
}

void executaPesquisa(const ListaPesquisa& lista, rtl::Variant& valor) {
  if (!F_PesquisaGlobal5) vcl::Application->CreateForm(F_PesquisaGlobal5);
  const rtl::Variant escolhido = F_PesquisaGlobal5->Open(
      lista.sql, lista.parametros, 1, lista.colunaPadrao, kOperadorContendo, pgWordSearch, "");
  valor = escolhido.IsNull() ? rtl::Variant(std::string()) : escolhido;
}

std::string retornaPesquisa(int kind, const ContextoPesquisa& c) {
  const ListaPesquisa lista = MontaPesquisa(kind, c);
  if (lista.sql.empty()) return {};
  rtl::Variant valor;
  executaPesquisa(lista, valor);
  return valor.IsNull() ? std::string() : valor.AsString();
}

rtl::Variant PesquisaCategoriaEntrada() {
  if (!F_PesquisaGlobal5) vcl::Application->CreateForm(F_PesquisaGlobal5);
  return F_PesquisaGlobal5->Open(
      "SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\"\n"
      "  FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA\n"
      " ORDER BY DESCRICAO",
      data::TParams(), 1, 2, kOperadorContendo, pgWordSearch, "");
}

}  // namespace importacaoxml
