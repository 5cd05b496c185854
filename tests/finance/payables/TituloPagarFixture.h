#pragma once
// The payables list on a small host database: two permitted companies and one that is not,
// the species the clerk may use, suppliers, and writers of titles; the payable detail window
// is a recording double with real controls; the dialogs are answered by the test's script.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "finance/payables/NotaEntradaDetalhe.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "frame/DataModuleLibrary.h"
#include "hostdb/StandIns.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Vcl.h"
#include "tests/finance/Maos.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/ScriptedResponder.h"

// The detail window as the list sees it: what the list did to it is recorded.
class DetalheGravado : public TJanelaTituloPagarDetalhe {
 public:
  explicit DetalheGravado(data::TDatabase& db) {
    janela = vcl::Create<vcl::TForm>(nullptr);
    parcela = new vcl::TSpeedButton(janela);
    parcela->SetParent(janela);
    ordemVenda = new vcl::TLabel(janela);
    ordemVenda->SetParent(janela);
    especie = new vcl::TDBEdit(janela);
    especie->SetParent(janela);
    empresa = new vcl::TDBEdit(janela);
    empresa->SetParent(janela);
    botaoEmpresa = new vcl::TSpeedButton(janela);
    botaoEmpresa->SetParent(janela);
    emissao = new vcl::TDBDateEdit(janela);
    emissao->SetParent(janela);
    desconto = new vcl::TDBDateEdit(janela);
    desconto->SetParent(janela);
    origem = new vcl::TRadioGroup(janela);
    origem->SetParent(janela);
    for (const char* o : {"Notas de Entrada", "Contratos", "Adiantamento", "Outras Despesas",
                          "Previsões", "Acadêmico", "Conversão", "Folha Pagamento"})
      origem->Items()->Add(o);
    custo = new data::TQuery(&db);
    custo->SetSQLText("SELECT 1 LINHA FROM DUAL WHERE 1 = :LINHAS");
    total = new data::TQuery(&db);
    total->SetSQLText("SELECT :Chave CHAVE FROM DUAL");
  }
  ~DetalheGravado() override {
    delete custo;
    delete total;
    janela->Free();
  }
  // The distribution has rows (or not).
  void Distribuicao(bool linhas) {
    custo->Close();
    custo->ParamByName("LINHAS")->SetAsInteger(linhas ? 1 : 0);
    custo->Open();
  }

  void SetAtivaOuDesativa(int valor) override { chamadas.push_back("AtivaOuDesativa " + std::to_string(valor)); }
  data::TQuery* Q_Custo_Titulo_Pagar() override { return custo; }
  data::TQuery* Q_Total() override { return total; }
  vcl::TControl* b_parcela() override { return parcela; }
  vcl::TLabel* lblOrdemVenda() override { return ordemVenda; }
  vcl::TWinControl* DBEdit15() override { return especie; }
  vcl::TDBEdit* DBEdit20() override { return empresa; }
  vcl::TControl* b_Empresa() override { return botaoEmpresa; }
  vcl::TWinControl* DBDateEdit1() override { return emissao; }
  vcl::TWinControl* DBDateEdit4() override { return desconto; }
  vcl::TCustomRadioGroup* RG_Origem() override { return origem; }
  void GeraCustoTituloPagar() override { chamadas.push_back("GeraCustoTituloPagar"); }
  void AlteraRegistro(data::TQuery* query) override {
    chamadas.push_back("AlteraRegistro");
    alterada = query;
  }
  int ShowModal() override {
    chamadas.push_back("ShowModal");
    return vcl::mrOk;
  }
  void Libera() override { delete this; }

  std::vector<std::string> chamadas;
  data::TQuery* alterada = nullptr;
  vcl::TForm* janela;
  vcl::TSpeedButton* parcela;
  vcl::TLabel* ordemVenda;
  vcl::TDBEdit* especie;
  vcl::TDBEdit* empresa;
  vcl::TSpeedButton* botaoEmpresa;
  vcl::TDBDateEdit* emissao;
  vcl::TDBDateEdit* desconto;
  vcl::TRadioGroup* origem;
  data::TQuery* custo;
  data::TQuery* total;
};

class TituloPagarTest : public testsupport::HostDatabaseTest {
 protected:
  TituloPagarTest() {
    SetDatabase1(&db());
    hoje = rtl::DateOf(host_.Clock());
    estacao = rtl::DateOf(rtl::Date());
    SetCriaTituloPagarDetalhe([this](TF_Titulo_Pagar&) {
      detalhe = new DetalheGravado(db());
      return detalhe;
    });
    Exec("INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'Real', 'R$')");
    Exec("INSERT INTO ZELTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (2, 'Dólar', 'US$')");
    Exec("INSERT INTO ZELTA_FIN.INDICE_VALOR (CODIGO_INDICE, DATA, VALOR) VALUES (2, :D, 5)",
         {{"D", hoje - 30}});
    Exec("INSERT INTO ZELTA.CONFIG_ZELTA (MOEDA_NACIONAL, ATIVA_LOG_AUDITORIA) VALUES (1, 1)");
    for (auto [codigo, nome] : {std::pair{1, "Frigorífico Vale do Taquari Ltda"},
                                std::pair{2, "Filial Norte Ltda"}, std::pair{3, "Coligada Sul SA"}})
      Exec("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE)"
           " VALUES (:C, :N, 1)",
           {{"C", codigo}, {"N", std::string(nome)}});
    Exec("INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('MSILVA', 1)");
    Exec("INSERT INTO ZELTA.USUARIO_EMPRESA (USERNAME, CODIGO_EMPRESA) VALUES ('MSILVA', 2)");
    Exec("INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, ALTERA_TITULO_PAGAR) VALUES (1, 0)");
    Exec("INSERT INTO ZELTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,"
         " VISUALIZAR_TITULO_PAGAR) VALUES (1, 'Marta Silva', 'MSILVA', 1)");
    for (auto [id, codigo] : {std::pair{1, "DUP"}, std::pair{2, "TIT"}, std::pair{3, "NFE"},
                              std::pair{4, "BOL"}})
      Exec("INSERT INTO ZELTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE,"
           " DESCRICAO) VALUES (:I, :C, :D)",
           {{"I", id}, {"C", std::string(codigo)}, {"D", std::string("Espécie ") + codigo}});
    Especies({1, 2, 3});
    Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA)"
         " VALUES (900, 900, 'Curtume Sul', 1)");
    Exec("INSERT INTO ZELTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA)"
         " VALUES (901, 901, 'Transportes Lima', 0)");
    Exec("INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA,"
         " ID_ENTIDADE, SITUACAO) VALUES (10, 'Curtume Sul Ltda', 'Curtume', 900, 'A')");
    Exec("INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, NOME_FANTASIA,"
         " ID_ENTIDADE, SITUACAO) VALUES (11, 'Transportes Lima ME', 'Lima', 901, 'A')");
    Exec("INSERT INTO ZELTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, SITUACAO)"
         " VALUES (12, 'Embalagens Inativas SA', 'I')");
  }
  ~TituloPagarTest() override {
    if (lista) lista->Free();
    F_Nota_Entrada_Detalhe_Novo = nullptr;
    SetCriaTituloPagarDetalhe({});
    SetDatabase1(nullptr);
  }

  std::int64_t Exec(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Exec(db(), sql, binds);
  }
  rtl::Variant Scalar(const std::string& sql, hostdb::Binds binds = {}) {
    return hostdb::Scalar(db(), sql, binds);
  }
  // The species the clerk may use.
  void Especies(std::initializer_list<int> ids) {
    Exec("DELETE FROM ZELTA_FIN.ESPECIE_TITULO_USUARIO");
    for (int id : ids)
      Exec("INSERT INTO ZELTA_FIN.ESPECIE_TITULO_USUARIO (ID_ESPECIE_TITULO, USUARIO)"
           " VALUES (:I, 'MSILVA')",
           {{"I", id}});
  }

  struct NovoTitulo {
    const char* numero = "T1";
    double vence = 5;  // days from the server's today
    double baixa = 0;  // days from today when settled, 0 open
    int empresa = 1;
    int especie = 1;
    const char* criador = "MSILVA";
    int indice = 1;
    double valor = 100;
    const char* situacao = "N";
  };
  std::int64_t Titulo(const NovoTitulo& t) {
    std::int64_t k = hostdb::NextVal(db(), "ZELTA_FIN.SQ_TITULO_PAGAR");
    Exec("INSERT INTO ZELTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
         " CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, VALOR, CODIGO_FORNECEDOR, DATA_EMISSAO,"
         " DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, DATA_BAIXA, SEQUENCIAL_ESPECIE_TITULO,"
         " ORIGEM, USUARIO_CRIACAO, CODIGO_INDICE, SITUACAO_APROVACAO, MODALIDADE_PAGAMENTO,"
         " TIPO_DESCONTO, ABATIMENTO)"
         " VALUES (:K, :E, :E, :N, :V, 10, :EM, :VE, :VE, :B, :ES, 'D', :U, :I, :S, '00', 'P', 0)",
         {{"K", k},
          {"E", t.empresa},
          {"N", std::string(t.numero)},
          {"V", t.valor},
          {"EM", hoje - 20},
          {"VE", hoje + t.vence},
          {"B", t.baixa ? rtl::Variant(hoje + t.baixa) : rtl::Variant()},
          {"ES", t.especie},
          {"U", std::string(t.criador)},
          {"I", t.indice},
          {"S", std::string(t.situacao)}});
    return k;
  }

  // The list as its callers create it; the company list open.
  TF_Titulo_Pagar* Lista() {
    if (!lista) {
      lista = vcl::Create<TF_Titulo_Pagar>(nullptr);
      lista->Q_Empresa->Open();
    }
    return lista;
  }
  // Opened on one key (or on none), as the inbound invoice and the returns wizard do.
  data::TQuery& Abre(double chave, int empresa = 0, const char* flags = "S") {
    data::TQuery& q = *Lista()->Q_TituloPagar;
    q.Close();
    q.ParamByName("CHAVE")->SetAsFloat(chave);
    q.ParamByName("EMPRESA")->SetAsInteger(empresa);
    for (const char* f : {"ABERTO", "LIQUIDADO", "VENCIDO"})
      if (flags) q.ParamByName(f)->SetAsString(flags);
    q.Open();
    return q;
  }
  // The company picked from the list's company combo.
  void Empresa(int codigo) { maos::EscolheEmpresa(Lista()->Combo_Empresa, codigo); }
  std::vector<std::string> Numeros() {
    std::vector<std::string> n;
    data::TQuery& q = *lista->Q_TituloPagar;
    for (q.First(); !q.Eof(); q.Next()) n.push_back(q.FieldByName("NUMERO_TITULO")->AsString());
    std::sort(n.begin(), n.end());
    return n;
  }

  rtl::TDateTime hoje;     // the server's
  rtl::TDateTime estacao;  // the workstation's
  TF_Titulo_Pagar* lista = nullptr;
  DetalheGravado* detalhe = nullptr;
};
