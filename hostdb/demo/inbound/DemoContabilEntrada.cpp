#include "hostdb/demo/inbound/DemoContabilEntrada.h"

#include <string>

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"

namespace hostdb {

namespace {

struct TConta {
  std::int64_t codigo;
  int empresa;
  const char* descricao;
  const char* classificacao;
  int centroCusto;
  int ativa;
  std::int64_t pai;  // 0: none
  int financeiro;
};

constexpr TConta kContas[] = {
    {kContaTresObjetosDemo, 1, "Manutenção de Máquinas", "3.1.01.001", 1, 1, 0, 1},
    {kContaUmObjetoDemo, 1, "Energia Elétrica", "3.1.01.002", 1, 1, 0, 1},
    {kContaSemObjetoDemo, 1, "Material de Escritório", "3.1.01.003", 1, 1, 0, 1},
    {kContaSemCentroDemo, 1, "Serviços de Terceiros", "3.1.01.004", 0, 1, 0, 1},
    {kContaComFilhaDemo, 1, "Despesas Gerais", "3.1.02", 1, 1, 0, 1},
    {kContaFilhaDemo, 1, "Despesas Gerais Diversas", "3.1.02.001", 1, 1, kContaComFilhaDemo, 1},
    {kContaInativaDemo, 1, "Aluguéis (encerrada)", "3.1.01.005", 0, 0, 0, 1},
    {kContaMatrizDemo, 2, "Fretes sobre Compras (Matriz)", "3.1.03.001", 0, 1, 0, 1},
    {kEmpenhoNaoFinanceiroDemo, 1, "Provisão de Férias", "3.1.04.001", 0, 1, 0, 0},
    {kContaFixaDemo, 1, "Combustíveis", "3.1.05.001", 0, 1, 0, 1},
};

}  // namespace

void CriaContabilEntradaDemo(data::TDatabase& db) {
  // The company charges its notes to these accounts: the note's tab "Contábil" is shown.
  Exec(db, "UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_OBJETO_CUSTO_ENTRADA = 1");
  Exec(db,
       "INSERT INTO ZELTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO)"
       " VALUES (:G, 'Despesas', 'D')",
       {{"G", kGrupoDespesasDemo}});
  struct {
    std::int64_t codigo;
    const char* descricao;
    int ativo;
  } objetos[] = {{kObjetoAdministrativoDemo, "Administrativo", 1},
                 {kObjetoComercialDemo, "Comercial", 1},
                 {kObjetoProducaoDemo, "Produção", 1},
                 {kObjetoInativoDemo, "Filial Desativada", 0}};
  for (const auto& o : objetos)
    Exec(db,
         "INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO)"
         " VALUES (:C, :D, :A)",
         {{"C", o.codigo}, {"D", std::string(o.descricao)}, {"A", o.ativo}});
  // The head office lists company 1 as its branch: its accounts serve company 1's notes.
  Exec(db, "INSERT INTO ZELTA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (2, 1)");
  for (const TConta& c : kContas) {
    Exec(db,
         "INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
         " CONTA_PAI, POSSUI_CENTRO_CUSTO, DESCRICAO, CLASSIFICACAO, ATIVA, CODIGO_GRUPO_EMPENHO)"
         " VALUES (:C, :E, :C, :P, :CC, :D, :CL, :A, :G)",
         {{"C", c.codigo},
          {"E", c.empresa},
          {"P", c.pai ? rtl::Variant(c.pai) : rtl::Variant()},
          {"CC", c.centroCusto},
          {"D", std::string(c.descricao)},
          {"CL", std::string(c.classificacao)},
          {"A", c.ativa},
          {"G", kGrupoDespesasDemo}});
    Exec(db,
         "INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO,"
         " CODIGO_GRUPO_EMPENHO) VALUES (:C, :D, :A, :F, :G)",
         {{"C", c.codigo},
          {"D", std::string(c.descricao)},
          {"A", c.ativa},
          {"F", c.financeiro},
          {"G", kGrupoDespesasDemo}});
  }
  // A commitment whose ledger account is fixed, whatever the cost object.
  Exec(db,
       "INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO,"
       " CODIGO_GRUPO_EMPENHO, CODIGO_CONTA_CONTABIL) VALUES (:C, 'Frota Própria', 1, 1, :G, :F)",
       {{"C", kEmpenhoContaFixaDemo}, {"G", kGrupoDespesasDemo}, {"F", kContaFixaDemo}});
  for (std::int64_t o : {kObjetoAdministrativoDemo, kObjetoComercialDemo, kObjetoProducaoDemo})
    Exec(db,
         "INSERT INTO ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL,"
         " CODIGO_OBJETO_CUSTO) VALUES (:C, :O)",
         {{"C", kContaTresObjetosDemo}, {"O", o}});
  Exec(db,
       "INSERT INTO ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL,"
       " CODIGO_OBJETO_CUSTO) VALUES (:C, :O)",
       {{"C", kContaUmObjetoDemo}, {"O", kObjetoAdministrativoDemo}});
  // The commitment mode's pairings of company 1: each commitment with the objects it may take
  // and the ledger account of each pair.
  for (const TConta& c : kContas)
    for (std::int64_t o : {kObjetoAdministrativoDemo, kObjetoComercialDemo})
      Exec(db,
           "INSERT INTO ZELTA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA,"
           " CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL) VALUES (:E, 1, :O, :C)",
           {{"E", c.codigo}, {"O", o}, {"C", c.codigo == kContaComFilhaDemo ? kContaFilhaDemo : c.codigo}});
  Exec(db,
       "INSERT INTO ZELTA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, CODIGO_OBJETO_CUSTO,"
       " CODIGO_CONTA_CONTABIL) VALUES (:E, 1, :O, :C)",
       {{"E", kEmpenhoContaFixaDemo}, {"O", kObjetoAdministrativoDemo}, {"C", kContaSemCentroDemo}});
  // Clerk MSILVA charges every active object and may change the distribution.
  for (std::int64_t o : {kObjetoAdministrativoDemo, kObjetoComercialDemo, kObjetoProducaoDemo,
                         kObjetoInativoDemo})
    Exec(db,
         "INSERT INTO ZELTA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO)"
         " SELECT :O, CODIGO_FUNCIONARIO FROM ZELTA_RH.FUNCIONARIO WHERE USERNAME = 'MSILVA'",
         {{"O", o}});
  Exec(db,
       "UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 1, ALTERAR_DISTRIBUICAO = 1"
       " WHERE USERNAME = 'MSILVA'");
  Exec(db,
       "INSERT INTO ZELTA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO)"
       " VALUES (:T, 'Manutenção por Setor')",
       {{"T", kTabelaRateioDemo}});
  struct {
    std::int64_t objeto;
    double percentual;
  } itens[] = {{kObjetoAdministrativoDemo, 50}, {kObjetoComercialDemo, 30}, {kObjetoProducaoDemo, 20}};
  for (const auto& i : itens)
    Exec(db,
         "INSERT INTO ZELTA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO, CODIGO_EMPENHO,"
         " CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (:T, :E, :O, :P)",
         {{"T", kTabelaRateioDemo}, {"E", kContaTresObjetosDemo}, {"O", i.objeto},
          {"P", i.percentual}});
}

}  // namespace hostdb
