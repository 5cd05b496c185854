#include "billing/run/EdicaoRomaneio.h"

#include <cctype>

#include "frame/routines/Consulta.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

// What both order lists show of an order; PESO is the order's weight expression.
std::string ColunasPedido(const std::string& peso) {
  return "SELECT 0 SELECIONA, P.CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO,\n"
         "       P.DATA_EMISSAO, P.DATA_ENTREGA,\n"
         "       " +
         peso +
         " PESO_TOTAL_PEDIDO,\n"
         "       (SELECT NVL(SUM(ROUND(I.VALOR_TOTAL, 2)), 0) FROM ZELTA_VEN.ITEM_PEDIDO I\n"
         "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR_TOTAL,\n"
         "       P.CODIGO_CLIENTE,\n"
         "       SUBSTR(ZELTA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(P.CODIGO_CLIENTE,\n"
         "              P.CODIGO_EMPRESA), 1, 60) NOME_CLIENTE,\n"
         "       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL\n"
         "            THEN LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE || '/' || LE.UF\n"
         "            ELSE CL.ENDERECO || ' - ' || CL.NUMERO || ' ,' || CL.CIDADE || '/' || CL.UF\n"
         "       END LOCAL_ENTREGA,\n"
         "       P.CODIGO_MODALIDADE_FRETE, P.SEQUENCIAL_REGIAO_VENDA,\n"
         "       NVL(LE.CIDADE, CL.CIDADE) CIDADE, NVL(LE.BAIRRO, CL.BAIRRO) BAIRRO,\n"
         "       P.ORDEM_CARREGAMENTO, TC.COMPOSICAO,\n"
         "       (SELECT COUNT(*)\n"
         "          FROM ZELTA_VEN.PEDIDO Z\n"
         "          JOIN ZELTA_FIN.CLIENTE ZC ON ZC.CODIGO_CLIENTE = Z.CODIGO_CLIENTE\n"
         "          JOIN ZELTA_FIN.REPRESENTANTE ZR ON ZR.CODIGO_REPRESENTANTE = "
         "Z.CODIGO_REPRESENTANTE\n"
         "          JOIN ZELTA_VEN.TIPO_COMISSAO ZT ON ZT.ID_TIPO_COMISSAO = ZR.ID_TIPO_COMISSAO\n"
         "         WHERE Z.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
         "           AND Z.CODIGO_EQUIPE_VENDA = P.CODIGO_EQUIPE_VENDA\n"
         "           AND Z.DATA_EMISSAO = P.DATA_EMISSAO\n"
         "           AND NVL(Z.SITUACAO, 'A') <> 'C'\n"
         "           AND Z.SEQUENCIAL_ROMANEIO IS NULL\n"
         "           AND ZR.ID_ENTIDADE = ZC.ID_ENTIDADE\n"
         "           AND ZT.COMPOSICAO = 'R') QTDE_ZAVARUDI,\n"
         "       (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO I\n"
         "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,\n"
         "       (SELECT COUNT(*) FROM ZELTA_VEN.ITEM_PEDIDO I\n"
         "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND I.EXPEDIDO = 1)\n"
         "         COUNT_EXPEDIDO\n"
         "  FROM ZELTA_VEN.PEDIDO P\n"
         "  LEFT JOIN ZELTA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
         "  LEFT JOIN ZELTA_FIN.LOCAL_ENTREGA LE\n"
         "    ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"
         "  LEFT JOIN ZELTA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = "
         "P.CODIGO_REPRESENTANTE\n"
         "  LEFT JOIN ZELTA_VEN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO\n";
}

// The order's weight: each item's stored weight, or what was ordered when none is stored.
constexpr const char* kPesoItens =
    "(SELECT NVL(SUM(CASE WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO\n"
    "                     WHEN I.TIPO_UNIDADE_MEDIDA = 'U'\n"
    "                     THEN I.QUANTIDADE * NVL(PR.PESO_LIQUIDO, 0)\n"
    "                     ELSE I.QUANTIDADE END), 0)\n"
    "          FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "          JOIN ZELTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "         WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)";

constexpr const char* kSqlRomaneiosNaoFaturados =
    "SELECT 'Novo' SEQUENCIAL_ROMANEIO, 0 NUMERO_ROMANEIO, NULL DATA_ROMANEIO, NULL PEDIDOS,\n"
    "       NULL OBSERVACOES, NULL CODIGO_EMPRESA, 1 ORDEM, 'Novo' DESCRICAO_ROMANEIO\n"
    "  FROM DUAL\n"
    "UNION ALL\n"
    "SELECT TO_CHAR(R.SEQUENCIAL_ROMANEIO), R.SEQUENCIAL_ROMANEIO, R.DATA, RES.PEDIDOS,\n"
    "       SUBSTR(R.OBSERVACOES, 1, 200), R.CODIGO_EMPRESA, 2,\n"
    "       TO_CHAR(R.SEQUENCIAL_ROMANEIO) || '  -  ' || TO_CHAR(R.DATA, 'DD/MM/YYYY') ||\n"
    "       '  -  ' || RES.PEDIDOS || ' pedido(s)' ||\n"
    "       DECODE(R.OBSERVACOES, NULL, NULL, '  -  ' || SUBSTR(R.OBSERVACOES, 1, 60))\n"
    "  FROM ZELTA_VEN.ROMANEIO R\n"
    "  JOIN (SELECT NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) SEQUENCIAL_RESUMO,\n"
    "               SUM(DECODE(P.SITUACAO, 'C', 0, 1)) PEDIDOS,\n"
    "               SUM(DECODE(P.SITUACAO, 'F', 1, 0)) PEDIDOS_FATURADOS\n"
    "          FROM ZELTA_VEN.ROMANEIO RO\n"
    "          JOIN ZELTA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO\n"
    "         WHERE EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO I\n"
    "                        WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "                          AND I.QUANTIDADE_FATURAR > 0)\n"
    "         GROUP BY NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO)) RES\n"
    "    ON RES.SEQUENCIAL_RESUMO = R.SEQUENCIAL_ROMANEIO\n"
    " WHERE NVL(R.TRANSBORDO_CARGA, 0) = 0\n"
    "   AND NVL(R.SITUACAO, 'A') <> 'C'\n"
    "   AND (R.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)\n"
    "   AND RES.PEDIDOS > 0\n"
    "   AND RES.PEDIDOS_FATURADOS < RES.PEDIDOS\n"
    "   AND NOT EXISTS (SELECT 1\n"
    "                     FROM ZELTA_VEN.PEDIDO PD, ZELTA_MAT.NOTA_SAIDA NS,\n"
    "                          ZELTA_MAT.NOTA_DEVOLUCAO ND\n"
    "                    WHERE PD.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "                      AND NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
    "                      AND ND.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)\n"
    " ORDER BY ORDEM, DATA_ROMANEIO DESC, NUMERO_ROMANEIO DESC";

constexpr const char* kSqlBuscaRomaneio =
    "SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA, R.DATA, R.DATA_SAIDA,\n"
    "       R.SEQUENCIAL_REGIAO_VENDA, R.USUARIO_VISTO, R.FRETE, R.CODIGO_OBJETO_CUSTO,\n"
    "       R.CODIGO_MODALIDADE_FRETE, R.NUMERO_LACRE, R.HORARIO_LACRE, R.OBSERVACOES,\n"
    "       R.UF_PLACA, R.PLACA_VEICULO, R.SEQUENCIAL_TRANSPORTADORA, R.CODIGO_VEICULO,\n"
    "       R.CODIGO_MOTORISTA, R.CODIGO_ENTREGADOR, R.CODIGO_ENTREGADOR2, R.ID_CTE_PEDIDO,\n"
    "       T.RAZAO_SOCIAL, MOT.NOME MOTORISTA_NOME, ENT.NOME ENTREGADOR_NOME,\n"
    "       ENT2.NOME ENTREGADOR_NOME2,\n"
    "       SUBSTR(ZELTA_FRO.DESCRICAO_EQUIPAMENTO(R.CODIGO_VEICULO), 1, 100) VEICULO_DESCRICAO,\n"
    "       EQ.CAPACIDADE_CARGA\n"
    "  FROM ZELTA_VEN.ROMANEIO R\n"
    "  LEFT JOIN ZELTA_VEN.TRANSPORTADORA T\n"
    "    ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN ZELTA_RH.FUNCIONARIO MOT ON MOT.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
    "  LEFT JOIN ZELTA_RH.FUNCIONARIO ENT ON ENT.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR\n"
    "  LEFT JOIN ZELTA_RH.FUNCIONARIO ENT2 ON ENT2.CODIGO_FUNCIONARIO = R.CODIGO_ENTREGADOR2\n"
    "  LEFT JOIN ZELTA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND (R.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)";

constexpr const char* kSqlModalidades =
    "SELECT M.CODIGO_MODALIDADE_FRETE,\n"
    "       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESCRICAO\n"
    "  FROM ZELTA_FIS.MODALIDADE_FRETE_NFE M\n"
    " WHERE M.CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9) OR :TODAS = 1\n"
    " ORDER BY M.CODIGO_MODALIDADE_FRETE";

constexpr const char* kSqlUF =
    "SELECT NULL UF, 0 ORDEM FROM DUAL\n"
    "UNION ALL\n"
    "SELECT E.UF, 1 FROM ZELTA_MAT.ESTADO E WHERE E.UF <> '.'\n"
    " ORDER BY ORDEM, UF";

// Matched exactly: a "_" or "%" in a user name is no wildcard.
constexpr const char* kSqlVerificaPermissao =
    "SELECT F.VISUALIZAR_PEDIDOS, F.VISUALIZA_PEDIDOS_USUARIO, F.ALTERAR_PEDIDOS,\n"
    "       F.ALTERA_PEDIDO_APROVADO, F.CANCELAR_PEDIDO, F.VISUALIZAR_REGIOES\n"
    "  FROM ZELTA_RH.FUNCIONARIO F\n"
    " WHERE F.USERNAME = USER";

}  // namespace

std::string SqlPedidosExpedidos() {
  return ColunasPedido(kPesoItens) +
         " WHERE P.SITUACAO = 'A'\n"
         "   AND NVL(P.EXPEDIDO, 0) = 1\n"
         "   AND P.SEQUENCIAL_ROMANEIO IS NULL\n"
         "   AND (P.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)\n"
         "   AND NOT EXISTS (SELECT 1 FROM ZELTA_VEN.ITEM_PEDIDO I\n"
         "                    WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
         "                      AND NVL(I.EXPEDIDO, 0) <> 1)\n" +
         kFiltroAdicionados +
         "\n"
         " ORDER BY P.NUMERO_PEDIDO DESC";
}

void ReconstroiPedidosExpedidos(data::TQuery& q, const std::string& sqlProjeto,
                                const std::vector<std::int64_t>& pedidosNoRomaneio) {
  // The parameter values survive the text change.
  rtl::Variant empresa;
  if (data::TParam* p = q.Params().FindParam("CODIGO_EMPRESA")) empresa = p->Value();
  q.SetSQLText(sqlProjeto);
  if (!pedidosNoRomaneio.empty()) {
    std::string lista;
    for (std::int64_t p : pedidosNoRomaneio) {
      if (!lista.empty()) lista += ",";
      lista += std::to_string(p);
    }
    SubstituiTextoSQL(q, kFiltroAdicionados, " AND P.SEQUENCIAL_PEDIDO NOT IN ( " + lista + " )");
  }
  q.ParamByName("CODIGO_EMPRESA")->SetValue(empresa);
  q.Open();
}

void PreparaRomaneiosNaoFaturados(data::TQuery& q) {
  q.SetSQLText(kSqlRomaneiosNaoFaturados);
  if (!q.FindField("DATA_ROMANEIO")) q.AddField("DATA_ROMANEIO", data::ftDateTime);
}

void PreparaBuscaRomaneio(data::TQuery& q) {
  q.SetSQLText(kSqlBuscaRomaneio);
}

void PreparaBuscaPedidosRomaneio(data::TQuery& q) {
  q.SetSQLText(ColunasPedido("ZELTA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO)") +
               " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
               "   AND (P.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)\n"
               " ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO");
}

void PreparaModalidadePadrao(data::TQuery& q) {
  q.SetSQLText(kSqlModalidades);
}

bool TodasModalidades(const std::string& versaoXmlNfe) {
  return !versaoXmlNfe.empty() && std::isdigit(static_cast<unsigned char>(versaoXmlNfe[0])) &&
         versaoXmlNfe[0] - '0' > 3;
}

void PreparaUF(data::TQuery& q) {
  q.SetSQLText(kSqlUF);
}

void PreparaVerificaPermissao(data::TQuery& q) {
  q.SetSQLText(kSqlVerificaPermissao);
}

void DefineCabecalhoRomaneio(data::TMemoryTable& t) {
  data::TFieldDefs& d = t.FieldDefs();
  d.Clear();
  for (const char* c :
       {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_OBJETO_CUSTO",
        "CODIGO_MODALIDADE_FRETE", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_VEICULO",
        "CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2", "ID_CTE_PEDIDO"})
    d.Add(c, data::ftInteger);
  for (const char* c : {"DATA", "DATA_SAIDA"}) d.Add(c, data::ftDateTime);
  d.Add("USUARIO_VISTO", data::ftString, 30);
  d.Add("FRETE", data::ftString, 1);
  d.Add("NUMERO_LACRE", data::ftString, 60);
  d.Add("HORARIO_LACRE", data::ftString, 5);
  d.Add("OBSERVACOES", data::ftString, 4000);
  d.Add("UF_PLACA", data::ftString, 2);
  d.Add("PLACA_VEICULO", data::ftString, 8);
  for (const char* c : {"RAZAO_SOCIAL", "MOTORISTA_NOME", "ENTREGADOR_NOME", "ENTREGADOR_NOME2",
                        "VEICULO_DESCRICAO"})
    d.Add(c, data::ftString, 100);
  d.Add("CAPACIDADE_CARGA", data::ftFloat);
}

void DefinePedidosRomaneio(data::TMemoryTable& t) {
  data::TFieldDefs& d = t.FieldDefs();
  d.Clear();
  for (const char* c : {"SELECIONA", "CODIGO_EMPRESA", "SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO",
                        "CODIGO_CLIENTE", "CODIGO_MODALIDADE_FRETE", "SEQUENCIAL_REGIAO_VENDA",
                        "ORDEM_CARREGAMENTO", "QTDE_ZAVARUDI", "QUANTIA_ITENS", "COUNT_EXPEDIDO"})
    d.Add(c, data::ftInteger);
  for (const char* c : {"DATA_EMISSAO", "DATA_ENTREGA"}) d.Add(c, data::ftDateTime);
  for (const char* c : {"PESO_TOTAL_PEDIDO", "VALOR_TOTAL"}) d.Add(c, data::ftFloat);
  d.Add("NOME_CLIENTE", data::ftString, 60);
  d.Add("LOCAL_ENTREGA", data::ftString, 300);
  d.Add("CIDADE", data::ftString, 60);
  d.Add("BAIRRO", data::ftString, 60);
  d.Add("COMPOSICAO", data::ftString, 1);
}

void CopiaCampos(const data::TDataSet& origem, data::TDataSet& destino) {
  for (data::TField* f : destino.Fields())
    if (const data::TField* o = origem.FindField(f->FieldName())) f->SetValue(o->Value());
}

std::string NomeCliente(const rtl::Variant& cliente) {
  return BuscaValor("ZELTA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", cliente).AsString();
}

std::optional<TTransportadora> LeTransportadora(const rtl::Variant& sequencial) {
  auto v = BuscaValores("ZELTA_VEN.TRANSPORTADORA",
                        "RAZAO_SOCIAL,GERAR_CONHECIMENTO_TRANSPORTE,ID_ENTIDADE",
                        "SEQUENCIAL_TRANSPORTADORA", sequencial);
  if (!v) return std::nullopt;
  // A carrier registered without these columns reads them as 0, not as an error on the load.
  auto numero = [&](const char* coluna) {
    data::TParam* p = v->ParamByName(coluna);
    return p->AsString().empty() ? rtl::Variant(0) : p->Value();
  };
  TTransportadora t;
  t.RazaoSocial = v->ParamByName("RAZAO_SOCIAL")->AsString();
  t.GerarConhecimento = numero("GERAR_CONHECIMENTO_TRANSPORTE").AsFloat();
  t.IdEntidade = numero("ID_ENTIDADE").AsInteger();
  return t;
}

std::optional<TVeiculo> LeVeiculo(const rtl::Variant& codigo) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT E.ATIVO_INATIVO, SUBSTR(ZELTA_FRO.descricao_equipamento(E.CODIGO_EQUIPAMENTO), 1,"
      " 30) DESCRICAO, E.CAPACIDADE_CARGA, NVL(E.PLACA_CARRETA, E.NUMERO_PLACA) PLACA, E.UF_PLACA"
      " FROM ZELTA_FRO.EQUIPAMENTO E WHERE E.CODIGO_EQUIPAMENTO = :CODIGO");
  q.ParamByName("CODIGO")->SetValue(codigo);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return TVeiculo{q.FieldByName("ATIVO_INATIVO")->AsString(),
                  q.FieldByName("DESCRICAO")->AsString(),
                  q.FieldByName("CAPACIDADE_CARGA")->Value(), q.FieldByName("PLACA")->Value(),
                  q.FieldByName("UF_PLACA")->Value()};
}

std::optional<TTripulacao> TripulacaoPadrao(const rtl::Variant& veiculo) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT PE.CODIGO_MOTORISTA, PE.CODIGO_ENTREGADOR FROM ZELTA_VEN.PARAMETRO_EQUIPAMENTO PE\n"
      " WHERE PE.CODIGO_EQUIPAMENTO = :VEICULO");
  q.ParamByName("VEICULO")->SetValue(veiculo);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return TTripulacao{q.FieldByName("CODIGO_MOTORISTA")->Value(),
                     q.FieldByName("CODIGO_ENTREGADOR")->Value()};
}

TFuncionario LeFuncionario(const rtl::Variant& codigo) {
  TFuncionario f;
  f.Nome = BuscaValor("ZELTA_RH.funcionario", "NOME", "CODIGO_FUNCIONARIO", codigo).AsString();
  if (!f.Nome.empty()) {
    rtl::Variant entidade =
        BuscaValor("ZELTA_RH.funcionario", "ID_ENTIDADE", "CODIGO_FUNCIONARIO", codigo);
    f.Ativo = EntidadeAtiva(entidade.IsNull() ? 0 : entidade.AsInteger()) == 1;
  }
  return f;
}

std::string SqlPesquisaTransportadora() {
  return "SELECT T.RAZAO_SOCIAL \"Razão Social\", T.SEQUENCIAL_TRANSPORTADORA \"Código\"\n"
         "  FROM ZELTA_VEN.Transportadora T, ZELTA_VEN.v_entidade E\n"
         " WHERE E.ID_ENTIDADE = T.ID_ENTIDADE\n"
         "   AND UPPER(T.RAZAO_SOCIAL) LIKE :WordSearch\n"
         " ORDER BY T.RAZAO_SOCIAL";
}

std::string SqlPesquisaVeiculo() {
  return "SELECT SUBSTR(E.DESCRICAO, 1, 30) \"Descrição\", E.CODIGO_EQUIPAMENTO \"Código\",\n"
         "       REPLACE(E.NUMERO_PLACA, '-', ' ') \"Placa\", F.NOME \"Motorista\",\n"
         "       DECODE(E.CONDICAO, 'P', 'Próprio', 'Terceiro') \"Transporte\"\n"
         "  FROM ZELTA_FRO.EQUIPAMENTO E\n"
         "  LEFT JOIN ZELTA_VEN.PARAMETRO_EQUIPAMENTO PE\n"
         "    ON PE.CODIGO_EQUIPAMENTO = E.CODIGO_EQUIPAMENTO\n"
         "  LEFT JOIN ZELTA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = PE.CODIGO_MOTORISTA\n"
         " WHERE E.ATIVO_INATIVO = 'A'";
}

std::string SqlPesquisaFuncionario() {
  return "SELECT F.NOME \"Nome\", F.CODIGO_FUNCIONARIO \"Código\"\n"
         "  FROM ZELTA_RH.funcionario F, ZELTA_VEN.v_entidade E\n"
         " WHERE E.ID_ENTIDADE = F.ID_ENTIDADE\n"
         "   AND UPPER(F.NOME) LIKE :WordSearch\n"
         " ORDER BY F.NOME";
}

std::int64_t MaiorOrdemCarregamento(const rtl::Variant& romaneio) {
  return ValorConsulta(
             "SELECT NVL(MAX(ORDEM_CARREGAMENTO), 0) FROM ZELTA_VEN.PEDIDO"
             " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
             {{"ROMANEIO", romaneio}})
      .AsInteger();
}

rtl::Variant FretePadraoEmpresa(const rtl::Variant& empresa) {
  rtl::Variant v = ValorConsulta(
      "SELECT NVL(FRETE_PADRAO, '0') FROM ZELTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
      {{"EMPRESA", empresa}});
  return v.IsNull() ? rtl::Variant("0") : v;
}

rtl::Variant ObjetoCustoPedido(const rtl::Variant& pedido) {
  return ValorConsulta(
      "SELECT CP.CODIGO_OBJETO_CUSTO FROM ZELTA_VEN.PEDIDO P, ZELTA_VEN.CATEGORIA_PEDIDO CP"
      " WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"
      "   AND P.SEQUENCIAL_PEDIDO = :PEDIDO",
      {{"PEDIDO", pedido}});
}

bool PermiteAlterarPedidos() {
  data::TQuery q(&Database1());
  PreparaVerificaPermissao(q);
  q.Open();
  return !q.IsEmpty() && q.FieldByName("ALTERAR_PEDIDOS")->AsInteger() == 1;
}

void InsereRomaneio(const data::TDataSet& c, bool completo) {
  auto v = [&c](const char* campo) { return c.FieldByName(campo)->Value(); };
  if (completo) {
    ExecutaComando(
        "INSERT INTO ZELTA_VEN.ROMANEIO (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida,\n"
        "  Sequencial_Regiao_Venda, Usuario_Visto, codigo_objeto_custo, codigo_modalidade_frete,\n"
        "  frete, numero_lacre, horario_lacre, observacoes, uf_placa, placa_veiculo,\n"
        "  sequencial_transportadora, codigo_veiculo, codigo_motorista, codigo_entregador,\n"
        "  codigo_entregador2)\n"
        "VALUES (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, :DATA, :DATA_SAIDA,\n"
        "  :SEQUENCIAL_REGIAO_VENDA, USER, :CODIGO_OBJETO_CUSTO, :CODIGO_MODALIDADE_FRETE,\n"
        "  :FRETE, :NUMERO_LACRE, :HORARIO_LACRE, :OBSERVACOES, :UF_PLACA, :PLACA_VEICULO,\n"
        "  :SEQUENCIAL_TRANSPORTADORA, :CODIGO_VEICULO, :CODIGO_MOTORISTA, :CODIGO_ENTREGADOR,\n"
        "  :CODIGO_ENTREGADOR2)",
        {{"SEQUENCIAL_ROMANEIO", v("SEQUENCIAL_ROMANEIO")},
         {"CODIGO_EMPRESA", v("CODIGO_EMPRESA")},
         {"DATA", v("DATA")},
         {"DATA_SAIDA", v("DATA_SAIDA")},
         {"SEQUENCIAL_REGIAO_VENDA", v("SEQUENCIAL_REGIAO_VENDA")},
         {"CODIGO_OBJETO_CUSTO", v("CODIGO_OBJETO_CUSTO")},
         {"CODIGO_MODALIDADE_FRETE", v("CODIGO_MODALIDADE_FRETE")},
         {"FRETE", v("FRETE")},
         {"NUMERO_LACRE", v("NUMERO_LACRE")},
         {"HORARIO_LACRE", v("HORARIO_LACRE")},
         {"OBSERVACOES", v("OBSERVACOES")},
         {"UF_PLACA", v("UF_PLACA")},
         {"PLACA_VEICULO", v("PLACA_VEICULO")},
         {"SEQUENCIAL_TRANSPORTADORA", v("SEQUENCIAL_TRANSPORTADORA")},
         {"CODIGO_VEICULO", v("CODIGO_VEICULO")},
         {"CODIGO_MOTORISTA", v("CODIGO_MOTORISTA")},
         {"CODIGO_ENTREGADOR", v("CODIGO_ENTREGADOR")},
         {"CODIGO_ENTREGADOR2", v("CODIGO_ENTREGADOR2")}});
    return;
  }
  ExecutaComando(
      "INSERT INTO ZELTA_VEN.ROMANEIO (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida,\n"
      "  Sequencial_Regiao_Venda, Usuario_Visto, codigo_objeto_custo, codigo_modalidade_frete)\n"
      "VALUES (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, SYSDATE, :DATA_SAIDA,\n"
      "  :SEQUENCIAL_REGIAO_VENDA, USER, :CODIGO_OBJETO_CUSTO, :FRETE)",
      {{"SEQUENCIAL_ROMANEIO", v("SEQUENCIAL_ROMANEIO")},
       {"CODIGO_EMPRESA", v("CODIGO_EMPRESA")},
       {"DATA_SAIDA", v("DATA_SAIDA")},
       {"SEQUENCIAL_REGIAO_VENDA", v("SEQUENCIAL_REGIAO_VENDA")},
       {"CODIGO_OBJETO_CUSTO", v("CODIGO_OBJETO_CUSTO")},
       {"FRETE", v("FRETE")}});
}

namespace {

[[noreturn]] void PedidoAlterado(const rtl::Variant& pedido) {
  const rtl::Variant numero = ValorConsulta(
      "SELECT NUMERO_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
      {{"PEDIDO", pedido}});
  throw rtl::Exception("Atenção! O pedido " + (numero.IsNull() ? pedido : numero).AsString() +
                       " foi alterado por outro usuário depois que a lista foi lida e ficou "
                       "como ele o deixou.");
}

}  // namespace

void VinculaPedido(const rtl::Variant& pedido, const rtl::Variant& romaneio,
                   const std::string& usuario, rtl::TDateTime data, std::int64_t ordem) {
  if (ExecutaComando(
          "update ZELTA_VEN.pedido set sequencial_romaneio = :sequencial_romaneio,"
          " usuario_inclusao_romaneio = :usuario, data_inclusao_romaneio = :data,"
          " ordem_carregamento = :ordem where sequencial_pedido = :sequencial_pedido"
          " and nvl(sequencial_romaneio, :sequencial_romaneio) = :sequencial_romaneio"
          " and nvl(situacao, 'A') not in ('F', 'C')",
          {{"sequencial_romaneio", romaneio},
           {"usuario", usuario},
           {"data", data},
           {"ordem", static_cast<long long>(ordem)},
           {"sequencial_pedido", pedido}}) == 0)
    PedidoAlterado(pedido);
}

void DesvinculaPedido(const rtl::Variant& pedido, const rtl::Variant& romaneio) {
  if (ExecutaComando(
          "update ZELTA_VEN.pedido set sequencial_romaneio = null, usuario_inclusao_romaneio = null,"
          " data_inclusao_romaneio = null where sequencial_pedido = :sequencial_pedido"
          " and sequencial_romaneio = :sequencial_romaneio and nvl(situacao, 'A') <> 'F'",
          {{"sequencial_pedido", pedido}, {"sequencial_romaneio", romaneio}}) == 0)
    PedidoAlterado(pedido);
}

int ModalidadesFreteRomaneio(const rtl::Variant& romaneio) {
  return static_cast<int>(
      ValorConsulta("SELECT COUNT(DISTINCT NVL(CODIGO_MODALIDADE_FRETE, -1)) FROM ZELTA_VEN.PEDIDO"
                    " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
                    {{"ROMANEIO", romaneio}})
          .AsInteger());
}

std::optional<rtl::Variant> UtilizaOrdemEntrega(const rtl::Variant& empresa) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT utiliza_ordem_entrega FROM ZELTA_VEN.parametros WHERE codigo_empresa = :empresa");
  q.ParamByName("empresa")->SetValue(empresa);
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  return q.Fields()[0]->Value();
}

void InverteOrdemCarregamento(const rtl::Variant& romaneio) {
  data::TQuery q(&Database1());
  q.SetSQLText(
      "SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO"
      " WHERE SEQUENCIAL_ROMANEIO = :p_sequencial_romaneio"
      " ORDER BY ORDEM_CARREGAMENTO DESC, SEQUENCIAL_PEDIDO DESC");
  q.ParamByName("p_sequencial_romaneio")->SetValue(romaneio);
  q.Open();
  long long ordem = 0;
  for (; !q.Eof(); q.Next())
    ExecutaComando(
        "UPDATE ZELTA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :ORDEM"
        " WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
        {{"ORDEM", ++ordem}, {"PEDIDO", q.Fields()[0]->Value()}});
}

void AtualizaRomaneio(const data::TDataSet& c) {
  auto v = [&c](const char* campo) { return c.FieldByName(campo)->Value(); };
  ExecutaComando(
      "UPDATE ZELTA_VEN.ROMANEIO SET EXPEDIDO = 1, DATA = :DATA, DATA_SAIDA = :DATA_SAIDA,\n"
      "  CODIGO_MODALIDADE_FRETE = :CODIGO_MODALIDADE_FRETE, NUMERO_LACRE = :NUMERO_LACRE,\n"
      "  HORARIO_LACRE = :HORARIO_LACRE, OBSERVACOES = :OBSERVACOES,\n"
      "  SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA, CODIGO_VEICULO = "
      ":CODIGO_VEICULO,\n"
      "  CODIGO_MOTORISTA = :CODIGO_MOTORISTA, CODIGO_ENTREGADOR = :CODIGO_ENTREGADOR,\n"
      "  CODIGO_ENTREGADOR2 = :CODIGO_ENTREGADOR2, PLACA_VEICULO = :PLACA_VEICULO,\n"
      "  UF_PLACA = :UF_PLACA\n"
      " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
      {{"DATA", v("DATA")},
       {"DATA_SAIDA", v("DATA_SAIDA")},
       {"CODIGO_MODALIDADE_FRETE", v("CODIGO_MODALIDADE_FRETE")},
       {"NUMERO_LACRE", v("NUMERO_LACRE")},
       {"HORARIO_LACRE", v("HORARIO_LACRE")},
       {"OBSERVACOES", v("OBSERVACOES")},
       {"SEQUENCIAL_TRANSPORTADORA", v("SEQUENCIAL_TRANSPORTADORA")},
       {"CODIGO_VEICULO", v("CODIGO_VEICULO")},
       {"CODIGO_MOTORISTA", v("CODIGO_MOTORISTA")},
       {"CODIGO_ENTREGADOR", v("CODIGO_ENTREGADOR")},
       {"CODIGO_ENTREGADOR2", v("CODIGO_ENTREGADOR2")},
       {"PLACA_VEICULO", v("PLACA_VEICULO")},
       {"UF_PLACA", v("UF_PLACA")},
       {"SEQUENCIAL_ROMANEIO", v("SEQUENCIAL_ROMANEIO")}});
}
