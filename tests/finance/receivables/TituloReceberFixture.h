#pragma once
// The receivables list on a small host database of its own: two companies, currencies with
// their values, species, commitments with their groups, a client, an issuer and an agent,
// and a recording detail window in place of the receivable detail window.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "finance/receivables/DetalheTituloReceber.h"
#include "finance/receivables/JanelasFaturamento.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/StandIns.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Vcl.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"

// TMPDIR pointed at a folder of the test's own while it lives (the approval report is written
// there), then put back and the folder removed.
class TPastaTemporariaTeste {
 public:
  explicit TPastaTemporariaTeste(const std::string& prefixo) {
    std::string modelo = "/tmp/" + prefixo + "-XXXXXX";
    caminho_ = ::mkdtemp(modelo.data());
    const char* anterior = std::getenv("TMPDIR");
    anterior_ = anterior ? anterior : "";
    ::setenv("TMPDIR", caminho_.c_str(), 1);
  }
  ~TPastaTemporariaTeste() {
    if (anterior_.empty())
      ::unsetenv("TMPDIR");
    else
      ::setenv("TMPDIR", anterior_.c_str(), 1);
    std::error_code erro;
    std::filesystem::remove_all(caminho_, erro);
  }
  TPastaTemporariaTeste(const TPastaTemporariaTeste&) = delete;
  TPastaTemporariaTeste& operator=(const TPastaTemporariaTeste&) = delete;
  const std::string& Caminho() const { return caminho_; }
  bool Vazia() const { return std::filesystem::is_empty(caminho_); }

 private:
  std::string caminho_, anterior_;
};

// Records what the list and its rules ask of the detail window; its two queries are real.
class TDetalheGravador : public TDetalheTituloReceber {
 public:
  explicit TDetalheGravador(data::TDatabase& db) : parametro_(&db), conta_(&db) {
    parametro_.SetSQLText(
        "SELECT OBRIGATORIO_OBJETO_CUSTO FROM ZELTA_FIN.PARAMETROS"
        " WHERE CODIGO_EMPRESA = :codigo_empresa");
    conta_.SetSQLText(
        "SELECT POSSUI_CENTRO_CUSTO possui_centro_custo, POSSUI_OBJETO_CUSTO possui_objeto_custo,"
        " CODIGO_CONTA_CONTABIL codigo_conta_contabil FROM ZELTA_FIS.CONTA_CONTABIL"
        " WHERE CONTA = :conta AND CODIGO_EMPRESA = :empresa");
    Q_Parametro = &parametro_;
    Q_ContaContabil = &conta_;
  }
  std::vector<std::string> chamadas;
  bool exibindo = false;
  rtl::Variant empresa = rtl::Variant(1LL);
  std::string objetoCusto;
  std::vector<std::string> origensDesabilitadas;
  int validacoesConta = 0;
  data::TQuery* titulo = nullptr;

  bool Showing() const override { return exibindo; }
  void b_parcelaSetEnabled(bool e) override {
    chamadas.push_back(e ? "b_parcela on" : "b_parcela off");
  }
  void NovoRegistro(data::TQuery& q) override {
    chamadas.push_back("NovoRegistro");
    q.Insert();
  }
  void AlteraRegistro(data::TQuery& q) override {
    chamadas.push_back("AlteraRegistro");
    q.Edit();
  }
  void DBEdit11Exit() override { chamadas.push_back("DBEdit11Exit"); }
  void verifica_conta_contabil(const rtl::Variant& codigo) override {
    chamadas.push_back("verifica_conta_contabil");
    conta_.Close();
    conta_.ParamByName("conta")->SetValue(codigo);
    conta_.ParamByName("empresa")->SetValue(empresa);
    conta_.Open();
  }
  void ValidaContaCorrente() override { ++validacoesConta; }
  void OrigemSetEnabled(const std::string& o, bool e) override {
    if (!e) origensDesabilitadas.push_back(o);
  }
  rtl::Variant EmpresaCampo() const override { return empresa; }
  void BloqueiaEmpresa() override { chamadas.push_back("BloqueiaEmpresa"); }
  void GeraBoletosDaLista(int novos) override {
    chamadas.push_back("GeraBoletosDaLista " + std::to_string(novos));
  }
  std::string ObjetoCustoCampo() const override { return objetoCusto; }
  void ContaCorrespondenteSetVisible(bool v) override {
    chamadas.push_back(v ? "correspondente visivel" : "correspondente oculta");
  }
  void BloqueiaDataEmissao() override { chamadas.push_back("BloqueiaDataEmissao"); }
  void AbreConsultasTitulo() override { chamadas.push_back("AbreConsultasTitulo"); }
  void Libera() override { delete this; }

 private:
  data::TQuery parametro_;
  data::TQuery conta_;
};

class TituloReceberTest : public testsupport::HostDatabaseTest {
 protected:
  TituloReceberTest() {
    SetDatabase1(&db());
    Exec(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ, CODIGO_INDICE)"
        " VALUES (1, 'Frigorífico Vale do Taquari Ltda', '87412356000110', 1)");
    Exec(
        "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ, CODIGO_INDICE)"
        " VALUES (2, 'Laticínios Serra Azul S.A.', '11222333000181', 1)");
    if (Conta("SELECT COUNT(*) FROM ZELTA.CONFIG_ZELTA") == 0)
      Exec("INSERT INTO ZELTA.CONFIG_ZELTA (MOEDA_NACIONAL) VALUES (1)");
    Exec(
        "UPDATE ZELTA.CONFIG_ZELTA SET MOEDA_NACIONAL = 1, MOEDA_ESTRANGEIRA1 = 2,"
        " MOEDA_ESTRANGEIRA2 = NULL, PLANO_CONTAS_UNIFICADO = 0");
    for (auto [codigo, nome, cifra, valor] :
         {std::tuple{1, "Real", "R$", 1.0}, {2, "Dólar", "US$", 5.0}, {3, "Euro", "€", 6.0}}) {
      Exec("INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (:C, :D, :S)",
           {{"C", codigo}, {"D", nome}, {"S", cifra}});
      Exec("INSERT INTO ZELTA_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (:C, :D, :V)",
           {{"C", codigo}, {"D", rtl::EncodeDate(2020, 1, 1)}, {"V", valor}});
    }
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE,"
        " DESCRICAO) VALUES (1, 'DUP', 'Duplicata')");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE,"
        " DESCRICAO) VALUES (2, 'TIT', 'Título')");
    Exec(
        "INSERT INTO ZELTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO)"
        " VALUES (1, 'Receitas', 'R')");
    Exec(
        "INSERT INTO ZELTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO)"
        " VALUES (2, 'Despesas', 'D')");
    Exec(
        "INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO)"
        " VALUES (10, 'Receita de vendas', 1)");
    Exec(
        "INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO)"
        " VALUES (20, 'Despesas gerais', 2)");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
        " VALUES (1, 'Cobrança bancária', 'CO')");
    for (int e : {100, 101, 102})
      Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (:E, 'Entidade', 1)",
           {{"E", e}});
    Exec(
        "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA)"
        " VALUES (500, 100, 'MERCADO BOA VISTA LTDA', 'BOA VISTA')");
    Exec(
        "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA)"
        " VALUES (501, 101, 'ATACADO PAMPA LTDA', 'PAMPA')");
    Exec(
        "INSERT INTO ZELTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL)"
        " VALUES (70, 102, 'AGENTE SUL REPRESENTACOES')");
    Exec(
        "INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
        " VISUALIZAR_TITULO_RECEBER) VALUES (1, 'Maria Silva', 'MSILVA', 1)");
    vcl::Application->OnException = [this](vcl::TObject*, const std::exception& e) {
      erros.push_back(e.what());
    };
    DefineCriaDetalheTituloReceber([this](TF_Titulo_Receber_Novo&) {
      detalhe = new TDetalheGravador(db());
      return detalhe;
    });
  }
  ~TituloReceberTest() override {
    if (lista) lista->Free();
    vcl::Application->OnException = nullptr;
    // An error that reached the error window fails the test unless the test took it.
    for (const std::string& e : erros) ADD_FAILURE() << "erro mostrado: " << e;
    DefineCriaDetalheTituloReceber(nullptr);
    DefineNotaFaturada(nullptr);
    DefineFaturamentoNotaSaidaExiste(false);
    SetDatabase1(nullptr);
  }

  TF_Titulo_Receber_Novo* Lista() {
    if (!lista) lista = vcl::Create<TF_Titulo_Receber_Novo>(nullptr);
    return lista;
  }

  // A title of company `empresa`, due `vence` days from the fixed clock's day.
  std::int64_t Titulo(int empresa, const std::string& numero, int vence, double valor,
                      bool liquidado = false, const std::string& criador = "MSILVA") {
    const std::int64_t chave = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_RECEBER");
    const rtl::TDateTime hoje = rtl::DateOf(host_.Clock());
    Exec(
        "INSERT INTO ZELTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
        " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_EMPENHO,"
        " CODIGO_CLIENTE, CODIGO_INDICE, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL,"
        " VALOR, VALOR_RECEBIDO, DATA_BAIXA, ORIGEM, USUARIO_CRIACAO, DATA_CRIACAO)"
        " VALUES (:T, :E, :E, :N, 1, 10, 500, 1, :EMISSAO, :V, :V, :VALOR, :RECEBIDO, :BAIXA, 'D',"
        " :U, :EMISSAO)",
        {{"T", chave},
         {"E", empresa},
         {"N", numero},
         {"EMISSAO", hoje - 30},
         {"V", hoje + vence},
         {"VALOR", valor},
         {"RECEBIDO", liquidado ? valor : 0.0},
         {"BAIXA", liquidado ? rtl::Variant(hoje - 1) : rtl::Variant()},
         {"U", criador}});
    return chave;
  }

  std::int64_t Exec(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Exec(db(), sql, binds);
  }
  rtl::Variant Scalar(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Scalar(db(), sql, binds);
  }
  long long Conta(const std::string& sql, hostdb::Binds binds = {}) {
    return Scalar(sql, binds).AsInteger();
  }
  // The keys the open query holds, in its order.
  std::vector<std::int64_t> Chaves() {
    std::vector<std::int64_t> r;
    data::TQuery& q = *lista->Q_Titulo_Receber;
    for (q.First(); !q.Eof(); q.Next()) r.push_back(q.FieldByName("CHAVE")->AsInteger());
    return r;
  }

  testsupport::ScriptedDialogs dialogos;
  // What reached the error window; a test that expects an error checks it and clears it.
  std::vector<std::string> erros;
  TF_Titulo_Receber_Novo* lista = nullptr;
  TDetalheGravador* detalhe = nullptr;
};
