// The receivable title detail window as the clerk works it: opened by the list on a new or a
// stored title, its fields typed and left, saved, refreshed and closed.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "finance/receivables/AbaInstrucoesTituloReceber.h"
#include "finance/receivables/AbasHistoricoTituloReceber.h"
#include "finance/receivables/U_GerarParcelasContasReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Controles.h"
#include "platform/vcl/Simulate.h"
#include "tests/finance/Maos.h"
#include "tests/finance/receivables/TituloReceberFixture.h"
#include "tests/support/Screenshot.h"

namespace {

using vcl::DialogKind;

class DetalheTituloReceber : public TituloReceberTest {
 protected:
  DetalheTituloReceber() {
    RegistraTituloReceberNovoDetalhe();
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_ACADEMICO = 1");
    Exec(
        "UPDATE ZELTA_FIN.ESPECIE_COBRANCA SET CODIGO_BANCO = 1, PERCENTUAL_MORA_DIARIA = 1,"
        " MULTA = 2 WHERE ID_ESPECIE_COBRANCA = 1");
    Exec(
        "INSERT INTO ZELTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO)"
        " VALUES (2, 'Carteira', 'CA')");
    Exec("INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'BANCO DO BRASIL')");
    Exec(
        "INSERT INTO ZELTA_FIN.BANCO (CODIGO_BANCO, NOME, BANCO_CORRESPONDENTE)"
        " VALUES (237, 'BRADESCO', 1)");
    Exec(
        "INSERT INTO ZELTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, NOME)"
        " VALUES (1, 1, '3344', 'Centro')");
    Exec(
        "INSERT INTO ZELTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, NOME)"
        " VALUES (2, 237, '0102', 'Matriz')");
    struct C {
      int chave, agencia;
      const char* numero;
      const char* nome;
      int empresa;
      const char* ativa;
      rtl::Variant correspondente;
    };
    for (const C& c : {C{11, 1, "1234", "Cobrança BB", 1, "S", {}},
                       C{12, 1, "1234", "Cobrança BB Filial", 1, "S", {}},
                       C{13, 1, "5555", "Conta Serra Azul", 2, "S", {}},
                       C{14, 1, "8888", "BB Correspondente", 1, "S", {}},
                       C{15, 1, "9999", "Conta Encerrada", 1, "N", {}},
                       C{21, 2, "7777", "Bradesco Cobrança", 1, "S", rtl::Variant(14LL)}})
      Exec(
          "INSERT INTO ZELTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA,"
          " NUMERO_CONTA, NOME, CODIGO_EMPRESA, ATIVA, SEQ_CONTA_CORRESPONDENTE)"
          " VALUES (:K, :A, :N, :NOME, :E, :AT, :CR)",
          {{"K", c.chave},
           {"A", c.agencia},
           {"N", std::string(c.numero)},
           {"NOME", std::string(c.nome)},
           {"E", c.empresa},
           {"AT", std::string(c.ativa)},
           {"CR", c.correspondente}});
  }

  data::TQuery& Q() { return *lista->Q_Titulo_Receber; }
  TF_Titulo_Receber_Novo_Detalhe& Janela() { return *DetalheTituloReceberAtual(); }

  // The list on one stored title, opened for alteration; `passo` works the window.
  void Altera(std::int64_t chave, std::function<void(TF_Titulo_Receber_Novo_Detalhe&)> passo) {
    data::TQuery& q = *Lista()->Q_Titulo_Receber;
    q.Close();
    q.ParamByName("EMPRESA")->SetAsInteger(0);
    q.ParamByName("CHAVE")->SetAsFloat(static_cast<double>(chave));
    q.Open();
    ASSERT_FALSE(q.IsEmpty());
    Abre(std::move(passo));
    vcl::UserClick(lista->B_Altera);
  }
  // The list on no title and a new one.
  void Novo(std::function<void(TF_Titulo_Receber_Novo_Detalhe&)> passo) {
    data::TQuery& q = *Lista()->Q_Titulo_Receber;
    q.Close();
    q.ParamByName("CHAVE")->SetAsFloat(-1);
    q.Open();
    Abre(std::move(passo));
    vcl::UserClick(lista->B_Novo);
  }
  void Abre(std::function<void(TF_Titulo_Receber_Novo_Detalhe&)> passo) {
    dialogos.Modal("F_Titulo_Receber_Novo_Detalhe", [this, passo](vcl::TForm& f) {
      auto& j = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
      passo(j);
      if (f.ModalResult() != vcl::mrNone) return;
      if (Q().Active() && Q().Editing()) Q().Cancel();
      f.SetModalResult(vcl::mrCancel);
    });
  }
  // Typed into an empty edit and left for the next control.
  static void Digita(vcl::TDBEdit* e, const std::string& texto, vcl::TWinControl* proximo) {
    vcl::UserTypeChars(e, texto);
    vcl::UserClick(proximo);
  }
  std::int64_t TituloDe(const std::string& origem, int manual = 0, const char* situacao = "A") {
    const std::int64_t chave = Titulo(1, "T-" + origem, 10, 250);
    Exec(
        "UPDATE ZELTA_FIN.TITULO_RECEBER SET ORIGEM = :O, MANUAL = :M, SITUACAO_APROVACAO = :S"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
        {{"O", origem}, {"M", manual}, {"S", std::string(situacao)}, {"T", chave}});
    return chave;
  }
  void AlterarTitulo(int direito) {
    Exec("UPDATE ZELTA_RH.FUNCIONARIO SET ALTERAR_TITULO = :A WHERE USERNAME = 'MSILVA'",
         {{"A", direito}});
  }
};

// The fields the clerk may change, in the window's order.
std::string Editaveis(TF_Titulo_Receber_Novo_Detalhe& j) {
  const std::pair<const char*, vcl::TDBEdit*> campos[] = {
      {"numero", j.DBEdit_Numero},
      {"cliente", j.DBEdit_Cliente},
      {"empenho", j.DBEdit_Empenho},
      {"objeto", j.DBEdit_ObjetoCusto},
      {"agente", j.DBEdit_Agente},
      {"especie", j.DBEdit_Especie},
      {"empresa", j.DBEdit_Empresa},
      {"cobranca", j.DBEdit_EspecieCobranca},
      {"banco", j.DBEdit_Banco},
      {"valor", j.DBEdit_Valor},
      {"moeda", j.DBEdit_Moeda},
      {"mora", j.DBEdit_Mora},
      {"multa", j.DBEdit_Multa},
      {"desconto", j.DBEdit_Desconto},
      {"despesas", j.DBEdit_Despesas},
      {"vencimento", j.DBEdit_Vencimento},
      {"local", j.DBEdit11},
  };
  std::vector<std::string> r;
  for (const auto& [nome, e] : campos)
    if (e->Enabled() && !e->ReadOnly()) r.push_back(nome);
  if (j.AdrockDBRadioGroup1->Enabled()) r.push_back("origem");
  std::string texto;
  for (const std::string& n : r) texto += (texto.empty() ? "" : " ") + n;
  return texto;
}

constexpr const char* kTudo =
    "numero cliente empenho objeto agente especie empresa cobranca banco valor moeda mora multa "
    "desconto despesas vencimento local origem";
constexpr const char* kFaturamento =
    "especie empresa banco multa desconto despesas local origem";

// ---------------------------------------------------------------- origin choice and edit rules

TEST_F(DetalheTituloReceber, OriginChoiceHasMensalidadesOnlyInAcademicMode) {
  for (int academico : {0, 1}) {
    SCOPED_TRACE(academico);
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_ACADEMICO = :A", {{"A", academico}});
    auto* l = vcl::Create<TF_Titulo_Receber_Novo>(nullptr);
    auto& j = *DetalheTituloReceberAtual();
    vcl::TStrings* itens = j.AdrockDBRadioGroup1->Items();
    ASSERT_EQ(itens->Count(), academico ? 7 : 6);
    EXPECT_EQ((*itens)[academico ? 6 : 5], "Conversão");
    EXPECT_EQ((*itens)[5], academico ? "Mensalidades" : "Conversão");
    EXPECT_EQ(j.Origens().back(), "O");
    l->Free();
  }
}

TEST_F(DetalheTituloReceber, EditRulesByOriginStateRightApprovalLoadAndConsult) {
  struct Caso {
    const char* nome;
    const char* origem;  // nullptr: a new title
    int alterar;
    int manual;
    const char* situacao;
    std::function<void(std::int64_t)> preparo;
    const char* editaveis;
  };
  auto naLista = [this](std::function<void(TF_Titulo_Receber_Novo&)> f) {
    return [this, f](std::int64_t) { f(*Lista()); };
  };
  auto sql = [this](std::string s) {
    return [this, s](std::int64_t chave) { Exec(s, {{"T", chave}}); };
  };
  const std::string semCliente =
      "numero empenho objeto agente especie empresa cobranca banco valor moeda mora multa "
      "desconto despesas vencimento local origem";
  const std::vector<Caso> casos = {
      {"novo", nullptr, 0, 1, "P", {}, kTudo},
      {"novo ressarcindo adiantamento", nullptr, 0, 1, "P",
       naLista([](TF_Titulo_Receber_Novo& l) { l.AdiantamentoFornecedorDetalhe = true; }),
       semCliente.c_str()},
      {"diversos com direito", "D", 1, 0, "A", {}, kTudo},
      {"diversos sem direito", "D", 0, 0, "A", {}, kFaturamento},
      {"previsão sem direito", "P", 0, 0, "A", {}, semCliente.c_str()},
      {"faturamento", "F", 1, 0, "A", {}, kFaturamento},
      {"mensalidades", "M", 0, 0, "A", {}, kFaturamento},
      {"faturamento com espécie na empresa", "F", 1, 0, "A",
       sql("INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, CODIGO_ESPECIE_COBRANCA)"
           " SELECT 1, 1 FROM DUAL WHERE :T > 0"),
       "especie empresa cobranca banco mora multa desconto despesas local origem"},
      {"faturamento integrado", "F", 0, 0, "A",
       sql("UPDATE ZELTA_FIN.TITULO_RECEBER SET DATA_INTEGRACAO = SYSDATE,"
           " NUMERO_RECNO_DATAFLEX = 77 WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
       "cliente agente especie empresa cobranca banco mora multa desconto despesas local origem"},
      {"faturamento aberto pela nota", "F", 0, 0, "A",
       [](std::int64_t) { DefineFaturamentoNotaSaidaExiste(true); },
       "especie empresa banco valor multa desconto despesas local origem"},
      {"contrato com direito", "T", 1, 0, "A", {}, kTudo},
      {"adiantamento sem direito", "A", 0, 0, "A", {}, kFaturamento},
      {"conversão com direito", "O", 1, 0, "A", {}, kTudo},
      {"manual aprovado", "D", 1, 1, "A", {}, kFaturamento},
      {"manual aguardando aprovação sem direito", "D", 0, 1, "N", {}, kFaturamento},
      {"manual pendente", "D", 1, 1, "P", {}, kTudo},
      {"replicação", "D", 1, 0, "A", sql("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_REPLICACAO_DADOS"
                                         " = 1 WHERE :T > 0"),
       "numero cliente empenho objeto agente especie cobranca banco valor moeda mora multa "
       "desconto despesas vencimento local origem"},
      {"título de romaneio", "D", 1, 0, "A",
       sql("UPDATE ZELTA_FIN.TITULO_RECEBER SET SEQUENCIAL_ROMANEIO = 9"
           " WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
       "numero empenho objeto agente especie cobranca banco valor moeda mora multa desconto "
       "despesas vencimento"},
      {"consulta: as regras não mudam nada", "D", 0, 0, "A",
       naLista([](TF_Titulo_Receber_Novo& l) { l.consulta = true; }), kTudo},
      {"consulta de parâmetros de cobrança", "D", 1, 0, "A",
       naLista([](TF_Titulo_Receber_Novo& l) { l.ConsultaParametrosCobranca = true; }),
       "origem"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    AlterarTitulo(c.alterar);
    std::string visto;
    bool sair = false;
    auto passo = [&](TF_Titulo_Receber_Novo_Detalhe& j) {
      visto = Editaveis(j);
      sair = j.B_Sair->Enabled();
      EXPECT_EQ(j.AdrockDBRadioGroup1->Items()->Count(), 7);
    };
    if (c.origem) {
      const std::int64_t chave = TituloDe(c.origem, c.manual, c.situacao);
      if (c.preparo) c.preparo(chave);
      Altera(chave, passo);
    } else {
      if (c.preparo) c.preparo(0);
      Novo(passo);
    }
    EXPECT_EQ(visto, c.editaveis);
    EXPECT_TRUE(sair);
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
    lista->Free();
    lista = nullptr;
    DefineFaturamentoNotaSaidaExiste(false);
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_REPLICACAO_DADOS = 0");
    Exec("DELETE FROM ZELTA_FIN.PARAMETROS");
  }
}

TEST_F(DetalheTituloReceber, NewTitleOffersOnlyDiversosAndPrevisoes) {
  std::vector<bool> novo, alterado;
  auto itens = [](TF_Titulo_Receber_Novo_Detalhe& j, std::vector<bool>& r) {
    for (int i = 0; i < j.AdrockDBRadioGroup1->Items()->Count(); ++i)
      r.push_back(j.AdrockDBRadioGroup1->ItemEnabled(i));
  };
  Novo([&](TF_Titulo_Receber_Novo_Detalhe& j) { itens(j, novo); });
  Altera(TituloDe("D"), [&](TF_Titulo_Receber_Novo_Detalhe& j) { itens(j, alterado); });
  EXPECT_EQ(novo, (std::vector<bool>{true, true, false, false, false, false, false}));
  EXPECT_EQ(alterado, std::vector<bool>(7, false));
}

// ---------------------------------------------------------------- derived values

TEST_F(DetalheTituloReceber, CollectionSpeciesGivesInterestAndFineByTheCalculationMethods) {
  struct Caso {
    const char* metodo;
    double mora, multa;
  };
  for (const Caso& c : {Caso{"METODO_C", 1, 20}, Caso{"METODO_A", 10, 2}}) {
    SCOPED_TRACE(c.metodo);
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET CALCULO_MORA = :M, CALCULO_MULTA = :M",
         {{"M", std::string(c.metodo)}});
    Novo([&](TF_Titulo_Receber_Novo_Detalhe& j) {
      Digita(j.DBEdit_EspecieCobranca, "1", j.DBEdit_Valor);
      EXPECT_EQ(Q().FieldByName("CODIGO_BANCO")->AsInteger(), 1);
      EXPECT_EQ(Q().FieldByName("NOME_BANCO")->AsString(), "BANCO DO BRASIL");
      EXPECT_FALSE(j.DBEdit_Banco->Enabled());
      vcl::UserTypeChars(j.DBEdit_Valor, "1000");
      vcl::UserClick(j.DBEdit_Multa);
      EXPECT_DOUBLE_EQ(Q().FieldByName("MORA_DIARIA")->AsFloat(), c.mora);
      EXPECT_DOUBLE_EQ(Q().FieldByName("MULTA")->AsFloat(), c.multa);
      EXPECT_TRUE(j.DBEdit_Mora->ReadOnly());
      EXPECT_TRUE(j.DBEdit_Multa->ReadOnly());
    });
    lista->Free();
    lista = nullptr;
  }
  // A species of another type frees the bank and the two rates.
  Novo([&](TF_Titulo_Receber_Novo_Detalhe& j) {
    Digita(j.DBEdit_EspecieCobranca, "2", j.DBEdit_Valor);
    EXPECT_TRUE(j.DBEdit_Banco->Enabled());
    EXPECT_EQ(j.mora, 0);
    vcl::UserTypeChars(j.DBEdit_Valor, "1000");
    vcl::UserClick(j.DBEdit_Multa);
    EXPECT_TRUE(Q().FieldByName("MORA_DIARIA")->IsNull());
    EXPECT_FALSE(j.DBEdit_Mora->ReadOnly());
  });
}

TEST_F(DetalheTituloReceber, DiscountDateIsKeptOnlyBesideADiscount) {
  const std::int64_t chave = TituloDe("D");
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET DESCONTO = 5, DATA_DESCONTO = :D"
       " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"D", rtl::EncodeDate(2026, 3, 1)}, {"T", chave}});
  AlterarTitulo(1);
  Altera(chave, [&](TF_Titulo_Receber_Novo_Detalhe& j) {
    EXPECT_FALSE(Q().FieldByName("DATA_DESCONTO")->IsNull());
    vcl::UserClick(j.DBEdit_Desconto);
    EXPECT_FALSE(j.DBEdit_DataDesconto->ReadOnly());
    maos::Sobre(j.DBEdit_Desconto, "0");
    vcl::UserClick(j.DBEdit_Multa);
    EXPECT_TRUE(Q().FieldByName("DATA_DESCONTO")->IsNull());
    EXPECT_TRUE(j.DBEdit_DataDesconto->ReadOnly());
  });
}

TEST_F(DetalheTituloReceber, InstructionKindsLockDiscountAndLocalCompany) {
  Exec("INSERT INTO ZELTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO)"
       " VALUES (1, 'Conceder desconto', 'T')");
  Exec("INSERT INTO ZELTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO)"
       " VALUES (2, 'Alterar empresa', 'L')");
  AlterarTitulo(1);
  const std::int64_t chave = TituloDe("D");
  auto instrucao = [&](int codigo) {
    Exec("INSERT INTO ZELTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER,"
         " CODIGO_INSTRUCAO_COBRANCA) VALUES (:I, :T, :C)",
         {{"I", codigo}, {"T", chave}, {"C", codigo}});
  };
  struct Estado {
    bool desconto, local;
  };
  std::vector<Estado> vistos;
  auto olha = [&](TF_Titulo_Receber_Novo_Detalhe& j) {
    vistos.push_back({j.DBEdit_Desconto->Enabled() && j.DBEdit_DataDesconto->Enabled(),
                      j.DBEdit11->Enabled() && j.b_empresa_local->Enabled()});
  };
  Altera(chave, olha);
  instrucao(1);
  Altera(chave, olha);
  instrucao(2);
  Altera(chave, [&](TF_Titulo_Receber_Novo_Detalhe& j) {
    olha(j);
    // An instruction removed meanwhile frees the field on the next tab change.
    Exec("DELETE FROM ZELTA_FIN.INSTRUCAO_TITULO WHERE CODIGO_INSTRUCAO_COBRANCA = 1");
    j.PageControl1->UserSelectTab(j.TabSheet5);
    j.PageControl1->UserSelectTab(j.TabSheet1);
    olha(j);
  });
  ASSERT_EQ(vistos.size(), 4u);
  EXPECT_TRUE(vistos[0].desconto && vistos[0].local);
  EXPECT_TRUE(!vistos[1].desconto && vistos[1].local);
  EXPECT_TRUE(!vistos[2].desconto && !vistos[2].local);
  EXPECT_TRUE(vistos[3].desconto && !vistos[3].local);
}

// ---------------------------------------------------------------- account checks on saving

TEST_F(DetalheTituloReceber, AccountNumberAndItsChecksOnSave) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CONTA_CORRENTE_TITULO_RECEBER = 1");
  AlterarTitulo(1);
  auto conta = [this] { return Q().FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value(); };
  auto comBanco = [this](int banco) {
    const std::int64_t chave = TituloDe("D");
    Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = :B WHERE SEQUENCIAL_TITULO_RECEBER"
         " = :T",
         {{"B", banco}, {"T", chave}});
    return chave;
  };
  auto guardada = [this](std::int64_t chave) {
    return Scalar("SELECT SEQUENCIAL_CONTA_CORRENTE FROM ZELTA_FIN.TITULO_RECEBER"
                  " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                  {{"T", chave}});
  };

  // A number two accounts share asks which; Cancel leaves no account.
  Altera(comBanco(1), [&](TF_Titulo_Receber_Novo_Detalhe& j) {
    EXPECT_TRUE(j.DBEdit_Conta->Visible());
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Existem várias contas correntes");
    dialogos.Modal("F_PesquisaGlobal", [](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal&>(f);
      // Every account of the title's bank.
      EXPECT_EQ(p.Query->RecordCount(), 5);
      vcl::UserClick(p.B_Cancela);
    });
    Digita(j.DBEdit_Conta, "1234", j.DBEdit_Valor);
    EXPECT_TRUE(Q().FieldByName("NUMERO_CONTA")->IsNull());
    EXPECT_TRUE(conta().IsNull());
  });

  // Chosen in the search, the account is saved.
  std::int64_t escolhida = comBanco(1);
  Altera(escolhida, [&](TF_Titulo_Receber_Novo_Detalhe& j) {
    dialogos.Answer(vcl::mrOk);
    dialogos.Modal("F_PesquisaGlobal", [](vcl::TForm& f) {
      auto& p = dynamic_cast<TF_PesquisaGlobal&>(f);
      ASSERT_TRUE(p.Query->Locate("ID", rtl::Variant(12LL)));
      vcl::UserClick(p.B_OK);
    });
    Digita(j.DBEdit_Conta, "1234", j.DBEdit_Valor);
    EXPECT_EQ(conta().AsInteger(), 12);
    vcl::UserClick(j.B_Grava);
    EXPECT_NE(j.ModalResult(), vcl::mrNone);
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
  });
  EXPECT_EQ(guardada(escolhida).AsInteger(), 12);

  // Another local company's account is refused while local companies are in use.
  for (int local : {1, 0}) {
    SCOPED_TRACE(local);
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_EMPRESA_LOCAL = :L", {{"L", local}});
    const std::int64_t chave = comBanco(1);
    Altera(chave, [&](TF_Titulo_Receber_Novo_Detalhe& j) {
      Digita(j.DBEdit_Conta, "5555", j.DBEdit_Valor);
      EXPECT_EQ(conta().AsInteger(), 13);
      if (local)
        dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                        "A Conta Corrente informada pertence a outra empresa. Por favor"
                        " verifique!");
      vcl::UserClick(j.B_Grava);
      EXPECT_EQ(j.ModalResult() == vcl::mrNone, local == 1);
      if (local) {
        EXPECT_TRUE(conta().IsNull());
        EXPECT_TRUE(j.PesquisarConta);
      }
    });
    EXPECT_EQ(guardada(chave).IsNull(), local == 1);
  }
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET UTILIZA_EMPRESA_LOCAL = 0");

  // An account of another bank is no account of the title's bank.
  const std::int64_t outroBanco = comBanco(237);
  Altera(outroBanco, [&](TF_Titulo_Receber_Novo_Detalhe& j) {
    Q().FieldByName("NUMERO_CONTA")->SetAsString("1234");
    Q().FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(11);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Conta corrente inválida ou não pertence ao banco informado!");
    vcl::UserClick(j.B_Grava);
    EXPECT_EQ(j.ModalResult(), vcl::mrNone);
  });

  // A settled title is not checked at all.
  const std::int64_t liquidado = comBanco(237);
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET DATA_BAIXA = SYSDATE, VALOR_RECEBIDO = VALOR"
       " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"T", liquidado}});
  Altera(liquidado, [&](TF_Titulo_Receber_Novo_Detalhe& j) {
    Q().FieldByName("NUMERO_CONTA")->SetAsString("1234");
    Q().FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(11);
    vcl::UserClick(j.B_Grava);
    EXPECT_NE(j.ModalResult(), vcl::mrNone);
  });
  EXPECT_EQ(guardada(liquidado).AsInteger(), 11);

  // A bank collected through a correspondent: the title goes to the correspondent's account.
  const std::int64_t correspondente = comBanco(237);
  Altera(correspondente, [&](TF_Titulo_Receber_Novo_Detalhe& j) {
    Digita(j.DBEdit_Conta, "7777", j.DBEdit_Valor);
    EXPECT_EQ(conta().AsInteger(), 21);
    vcl::UserClick(j.B_Grava);
    EXPECT_NE(j.ModalResult(), vcl::mrNone);
  });
  data::TQuery q(&db());
  q.SetSQLText(
      "SELECT CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, SEQ_CONTA_CORRESPONDENTE,"
      " BANCO_CORRESPONDENTE FROM ZELTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T");
  q.ParamByName("T")->SetAsFloat(static_cast<double>(correspondente));
  q.Open();
  EXPECT_EQ(q.FieldByName("CODIGO_BANCO")->AsInteger(), 1);
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsInteger(), 14);
  EXPECT_EQ(q.FieldByName("SEQ_CONTA_CORRESPONDENTE")->AsInteger(), 21);
  EXPECT_EQ(q.FieldByName("BANCO_CORRESPONDENTE")->AsInteger(), 237);

  // With a correspondent set, a new account key out of use is refused.
  Altera(correspondente, [&](TF_Titulo_Receber_Novo_Detalhe& j) {
    EXPECT_TRUE(j.Panel8->Visible());
    Q().FieldByName("NUMERO_CONTA")->Clear();
    Q().FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetAsInteger(15);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Número da conta inválido! Verifique!");
    vcl::UserClick(j.B_Grava);
    EXPECT_EQ(j.ModalResult(), vcl::mrNone);
    EXPECT_TRUE(conta().IsNull());
  });
  EXPECT_EQ(guardada(correspondente).AsInteger(), 14);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
}

// ---------------------------------------------------------------- refresh

TEST_F(DetalheTituloReceber, RefreshTakesTheStoredTitleAndWritesNothing) {
  AlterarTitulo(1);
  const std::int64_t chave = TituloDe("D");
  InsereClausulaIn(43, rtl::Variant(7LL));
  auto guardado = [&] {
    return Scalar("SELECT NUMERO_TITULO || '/' || VALOR FROM ZELTA_FIN.TITULO_RECEBER"
                  " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                  {{"T", chave}})
        .AsString();
  };
  const std::string antes = guardado();
  Altera(chave, [&](TF_Titulo_Receber_Novo_Detalhe& j) {
    Q().FieldByName("NUMERO_TITULO")->SetAsString("EDITADO");
    Q().FieldByName("VALOR")->SetAsFloat(999);
    // Another workstation changed the stored title meanwhile.
    Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET MULTA = 3 WHERE SEQUENCIAL_TITULO_RECEBER = :T",
         {{"T", chave}});
    j.AtualizaTituloReceber();
    EXPECT_EQ(Q().State(), data::dsEdit);
    EXPECT_EQ(Q().FieldByName("NUMERO_TITULO")->AsString(), "T-D");
    EXPECT_DOUBLE_EQ(Q().FieldByName("VALOR")->AsFloat(), 250);
    EXPECT_DOUBLE_EQ(Q().FieldByName("MULTA")->AsFloat(), 3);
    EXPECT_FALSE(Q().UpdatesPending());
    EXPECT_FALSE(RegistroAlterado(&Q()));
  });
  EXPECT_EQ(guardado(), antes);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 43 AND NUMERO = 7"), 1);
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA.CLAUSULA_IN WHERE CHAVE = 43"), 1);
}

// ---------------------------------------------------------------- instalments and closing

TEST_F(DetalheTituloReceber, InstalmentButtonWaitsForItsGeneratorAndReopensTheList) {
  AlterarTitulo(1);
  DefineGeraParcelasTituloReceber(nullptr);
  Novo([&](TF_Titulo_Receber_Novo_Detalhe& j) {
    EXPECT_FALSE(j.b_parcela->Enabled());
    EXPECT_EQ(j.b_parcela->Hint(), "A geração de parcelas ainda não está disponível");
  });
  lista->Free();
  lista = nullptr;

  int chamadas = 0;
  std::int64_t nova = 0;
  DefineGeraParcelasTituloReceber([&](TF_Titulo_Receber_Novo_Detalhe&) {
    ++chamadas;
    return static_cast<double>(nova);
  });
  const std::int64_t chave = TituloDe("D");
  nova = Titulo(1, "T-D/2", 40, 125);
  Altera(chave, [&](TF_Titulo_Receber_Novo_Detalhe& j) {
    j.b_parcelaSetEnabled(true);
    EXPECT_TRUE(j.b_parcela->Enabled());
    maos::Sobre(j.DBEdit_Valor, "");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Valor deve ser digitado !");
    vcl::UserClick(j.b_parcela);
    EXPECT_EQ(chamadas, 0);
    maos::Sobre(j.DBEdit_Valor, "250");
    vcl::UserClick(j.b_parcela);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(j.gerou_parcela, 1);
    EXPECT_EQ(Q().FieldByName("CHAVE")->AsInteger(), nova);
    EXPECT_EQ(Q().State(), data::dsEdit);
    // Leaving the original due date copies it into the due date.
    maos::Sobre(j.DBEdit_VencimentoOriginal, "01/09/2026");
    vcl::UserClick(j.DBEdit_Valor);
    EXPECT_EQ(Q().FieldByName("DATA_VENCIMENTO")->AsDateTime(), rtl::EncodeDate(2026, 9, 1));
    EXPECT_FALSE(j.DBEdit_Vencimento->Enabled());
    maos::Sobre(lista->Word_Search, "abc");
    maos::Marca(lista->CheckBox2, true);
    Q().Cancel();
    j.SetModalResult(vcl::mrCancel);
  });
  EXPECT_TRUE(lista->CheckBox1->Checked());
  EXPECT_FALSE(lista->CheckBox2->Checked());
  EXPECT_EQ(lista->Word_Search->Text(), "");
  EXPECT_EQ(Q().ParamByName("CHAVE")->AsFloat(), 0);
  EXPECT_TRUE(Q().Active());
  DefineGeraParcelasTituloReceber(nullptr);
}

// ---------------------------------------------------------------- headless and the look

TEST_F(DetalheTituloReceber, HeadlessShowDerivesTheStateWithoutShowing) {
  const std::int64_t chave = TituloDe("D");
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 237, SEQ_CONTA_CORRESPONDENTE = 21"
       " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"T", chave}});
  data::TQuery& q = *Lista()->Q_Titulo_Receber;
  q.ParamByName("CHAVE")->SetAsFloat(static_cast<double>(chave));
  q.Open();
  auto& j = Janela();
  j.ImpressaoBoletoPelaTelaTituloReceber = true;
  j.FormShow(&j);
  EXPECT_FALSE(j.Visible());
  EXPECT_EQ(j.ActiveControl(), nullptr);
  EXPECT_TRUE(j.Panel8->Visible());
  EXPECT_EQ(j.old_banco.AsInteger(), 237);
  EXPECT_EQ(j.Label_Empenho->Caption(), "Empenho");
  EXPECT_EQ(j.Label_Emissao->Caption(), "Movimento");
  EXPECT_EQ(j.Label_CNPJ->Caption(), "");
  EXPECT_TRUE(j.TabBoleto->Enabled());
  ASSERT_NE(j.Historico, nullptr);
  EXPECT_TRUE(j.Historico->btnVisualizaBoletoSerasa->Enabled());
  EXPECT_EQ(j.Historico->btnVisualizaBoletoSerasa->Hint(), "");
}

TEST_F(DetalheTituloReceber, Look) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET CONTA_CORRENTE_TITULO_RECEBER = 1");
  Exec("INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, CODIGO_ESPECIE_COBRANCA,"
       " OBRIGATORIO_OBJETO_CUSTO) VALUES (1, 1, 1)");
  Exec("UPDATE ZELTA_FIN.CLIENTE SET CGC = '12345678000195' WHERE CODIGO_CLIENTE = 500");
  AlterarTitulo(1);
  const std::int64_t chave = TituloDe("D");
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 1, SEQUENCIAL_CONTA_CORRENTE = 11,"
       " ID_ESPECIE_COBRANCA = 2, MULTA = 2, MORA_DIARIA = 0.33, CODIGO_REPRESENTANTE = 70,"
       " OBSERVACAO = 'Cobrar junto com a próxima entrega.' WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"T", chave}});
  Altera(chave, [&](TF_Titulo_Receber_Novo_Detalhe& j) {
    EXPECT_EQ(j.Label_CNPJ->Caption(), "CNPJ: 12345678000195");
    EXPECT_TRUE(j.DBEdit_ObjetoCusto->Visible());
    testsupport::Screenshot(j, "F_Titulo_Receber_Novo_Detalhe");
    j.PageControl1->UserSelectTab(j.TabSerasa);
    testsupport::Screenshot(j, "F_Titulo_Receber_Novo_Detalhe_TabSerasa");
  });
}

// ---------------------------------------------------------------- field checks

TEST_F(DetalheTituloReceber, FieldExitsRefuseWithTheirMessagesAndKeepTheFocus) {
  Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE IN (101, 102)");
  Exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO, ATIVO)"
       " VALUES (30, 'Receita encerrada', 1, 0)");
  Exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO,"
       " TIPO_EMPENHO_FINANCEIRO) VALUES (31, 'Receita contábil', 1, 0)");
  Exec("INSERT INTO ZELTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO)"
       " VALUES (32, 'Receitas (grupo)', 1)");
  Exec("INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA)"
       " VALUES (932, 1, 32)");
  Exec("INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
       " CONTA_PAI) VALUES (933, 1, 10, 932)");
  Exec("INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO)"
       " VALUES (6, 'Desossa', 0)");
  struct Caso {
    const char* nome;
    int unificado;
    std::function<vcl::TDBEdit*(TF_Titulo_Receber_Novo_Detalhe&)> campo;
    const char* texto;
    const char* mensagem;
  };
  const std::vector<Caso> casos = {
      {"cliente inativo", 0, [](auto& j) { return j.DBEdit_Cliente; }, "501",
       "Atenção! Esse Cliente encontra-se inativado no Sistema."},
      {"agente inativo", 0, [](auto& j) { return j.DBEdit_Agente; }, "70",
       "Atenção! Esse Agente encontra-se inativado no Sistema."},
      {"empenho desativado", 0, [](auto& j) { return j.DBEdit_Empenho; }, "30",
       "Empenho Desativado!!"},
      {"empenho fora do financeiro", 0, [](auto& j) { return j.DBEdit_Empenho; }, "31",
       "Empenho não ativado para Financeiro!!"},
      {"conta que não é do último nível", 1, [](auto& j) { return j.DBEdit_Empenho; }, "32",
       "Não pode haver lançamentos para conta 32 porque ela não é do Ultimo Nível"},
      {"objeto de custo desativado", 0, [](auto& j) { return j.DBEdit_ObjetoCusto; }, "6",
       "Objeto de Custo Desativado!!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("UPDATE ZELTA.CONFIG_ZELTA SET PLANO_CONTAS_UNIFICADO = :U", {{"U", c.unificado}});
    Novo([&](TF_Titulo_Receber_Novo_Detalhe& j) {
      vcl::TDBEdit* e = c.campo(j);
      e->SetVisible(true);
      Q().FieldByName(e->DataField())->Clear();
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      // A refused exit ends the clerk's move silently.
      Digita(e, c.texto, j.DBEdit_Valor);
      EXPECT_EQ(j.ActiveControl(), e);
    });
    EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
    lista->Free();
    lista = nullptr;
  }
}

TEST_F(DetalheTituloReceber, UnifiedChartFillsTheOnlyCostObjectOfTheAccount) {
  Exec("UPDATE ZELTA.CONFIG_ZELTA SET PLANO_CONTAS_UNIFICADO = 1");
  Exec("INSERT INTO ZELTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA,"
       " POSSUI_CENTRO_CUSTO) VALUES (900, 2, 10, 1)");
  Exec("INSERT INTO ZELTA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (2, 1)");
  Exec("INSERT INTO ZELTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (5, 'Abate')");
  Exec("INSERT INTO ZELTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL,"
       " CODIGO_OBJETO_CUSTO) VALUES (900, 5)");
  Novo([&](TF_Titulo_Receber_Novo_Detalhe& j) {
    EXPECT_EQ(j.Label_Empenho->Caption(), "Conta Contábil");
    Q().FieldByName("CODIGO_EMPENHO")->Clear();
    Digita(j.DBEdit_Empenho, "10", j.DBEdit_Valor);
    // The account of the company it is a branch of has one cost object: it is the title's.
    EXPECT_EQ(Q().FieldByName("CODIGO_OBJETO_CUSTO")->AsInteger(), 5);
    EXPECT_EQ(Q().FieldByName("DESCRICAO_OBJETO_CUSTO")->AsString(), "Abate");
    EXPECT_TRUE(j.DBEdit_ObjetoCusto->ReadOnly());
    EXPECT_FALSE(j.b_objeto_custo->Enabled());
  });
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
}

TEST_F(DetalheTituloReceber, OriginChangeSetsClientAndRelatedDocument) {
  Novo([&](TF_Titulo_Receber_Novo_Detalhe& j) {
    EXPECT_FALSE(j.Label_Documento->Visible());
    EXPECT_EQ(Q().FieldByName("CODIGO_CLIENTE")->AsInteger(), 0);
    maos::Sobre(j.DBEdit_Cliente, "500");
    j.AdrockDBRadioGroup1->UserSelect(1);
    EXPECT_EQ(Q().FieldByName("ORIGEM")->AsString(), "P");
    EXPECT_TRUE(Q().FieldByName("CODIGO_CLIENTE")->IsNull());
    EXPECT_FALSE(j.Label_Documento->Visible());
    EXPECT_TRUE(j.b_emitente->Enabled());
    EXPECT_FALSE(j.DBEdit_Emitente->ReadOnly());
  });
}

// ---------------------------------------------------------------- saving

TEST_F(DetalheTituloReceber, InsideAReturnTheSaveWritesAndClosesWithoutAsking) {
  AlterarTitulo(1);
  const std::int64_t chave = TituloDe("D");
  Altera(chave, [&](TF_Titulo_Receber_Novo_Detalhe& j) {
    j.titulo_devolucao = true;
    maos::Sobre(j.DBEdit_Valor, "240");
    vcl::UserClick(j.B_Grava);
    EXPECT_NE(j.ModalResult(), vcl::mrNone);
    j.titulo_devolucao = false;
  });
  EXPECT_DOUBLE_EQ(Scalar("SELECT VALOR FROM ZELTA_FIN.TITULO_RECEBER"
                          " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                          {{"T", chave}})
                       .AsFloat(),
                   240);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
}

TEST_F(DetalheTituloReceber, NewSavesTheTitleAndStartsAnother) {
  AlterarTitulo(1);
  const long long antes = Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER");
  Novo([&](TF_Titulo_Receber_Novo_Detalhe& j) {
    Digita(j.DBEdit_Numero, "N-1", j.DBEdit_Empenho);
    Digita(j.DBEdit_Empenho, "10", j.DBEdit_Valor);
    Digita(j.DBEdit_Valor, "80", j.DBEdit_VencimentoOriginal);
    // Leaving the original due date copies it into the due date.
    Digita(j.DBEdit_VencimentoOriginal, "04/05/2026", j.DBEdit_Valor);
    EXPECT_EQ(Q().FieldByName("DATA_VENCIMENTO")->AsDateTime(), rtl::EncodeDate(2026, 5, 4));
    Digita(j.DBEdit_Cliente, "500", j.DBEdit_Valor);
    EXPECT_EQ(j.Label_CNPJ->Caption(), "");
    vcl::UserClick(j.B_Novo);
    EXPECT_EQ(Q().State(), data::dsInsert);
    EXPECT_EQ(j.Label_CNPJ->Caption(), "");
    EXPECT_EQ(j.mora, 0);
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER"), antes + 1);
  EXPECT_EQ(Conta("SELECT CODIGO_CEDENTE FROM ZELTA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'N-1'"),
            500);
  EXPECT_TRUE(erros.empty()) << (erros.empty() ? "" : erros[0]);
}

// ---------------------------------------------------------------- the units the window hosts

TEST_F(DetalheTituloReceber, InstructionsTabFollowsDocumentoAndRecordsALine) {
  Exec(
      "INSERT INTO ZELTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO,"
      " COMPLEMENTO, ATUALIZA_TITULO, VISIVEL_TITULO_RECEBER) VALUES (9, 'PROTESTAR', 0, 0, 1)");
  AlterarTitulo(1);
  const std::int64_t chave = TituloDe("D");
  Altera(chave, [&](TF_Titulo_Receber_Novo_Detalhe& j) {
    ASSERT_NE(j.Instrucoes, nullptr);
    ASSERT_NE(j.TabSheet5, nullptr);
    EXPECT_EQ(j.PageControl1->Pages(1), j.TabSheet5);
    EXPECT_EQ(j.TabSheet5->Caption(), "Instruções");
    EXPECT_EQ(j.pnlSituacaoAprovacao, j.Instrucoes->pnlSituacaoAprovacao);
    EXPECT_EQ(j.Instrucoes->Q_Instrucao->RecordCount(), 0);
    j.PageControl1->UserSelectTab(j.TabSheet5);
    dialogos.Modal("F_Titulo_Receber_Novo_Detalhe_Instrucao", [&](vcl::TForm& f) {
      auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao&>(f);
      vcl::UserTypeChars(d.DBEdit1, "9");
      vcl::UserTypeChars(d.DBMemo1, "Protestar após cinco dias úteis");
      vcl::UserClick(d.DBEdit1);
      vcl::UserClick(d.B_Grava);
    });
    vcl::UserClick(j.Instrucoes->b_add_instrucao);
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(j.Instrucoes->Q_Instrucao->RecordCount(), 1);
    // The window's own refresh ran and left the title in edit.
    EXPECT_EQ(Q().State(), data::dsEdit);
    testsupport::Screenshot(j, "F_Titulo_Receber_Novo_Detalhe_Instrucoes");
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.INSTRUCAO_TITULO"
                  " WHERE SEQUENCIAL_TITULO_RECEBER = :T AND CODIGO_INSTRUCAO_COBRANCA = 9"
                  " AND OBSERVACAO = 'Protestar após cinco dias úteis'",
                  {{"T", chave}}),
            1);
}

TEST_F(DetalheTituloReceber, ApprovalIsSentFromTheWindowsButtonAndLocksTheHeader) {
  TPastaTemporariaTeste tmp{"zelta-detalhe-aprovacao"};
  Exec("INSERT INTO ZELTA_FIN.PARAMETROS (CODIGO_EMPRESA, OBRIG_APROV_RECEBER_MANUAIS)"
       " VALUES (1, 1)");
  AlterarTitulo(1);
  const std::int64_t chave = TituloDe("D", 1, "P");
  Altera(chave, [&](TF_Titulo_Receber_Novo_Detalhe& j) {
    ASSERT_NE(j.Instrucoes, nullptr);
    ASSERT_TRUE(j.Instrucoes->B_EnviarAprovacao->Visible());
    EXPECT_EQ(j.Instrucoes->B_EnviarAprovacao->Parent(), j.ToolBar1);
    EXPECT_TRUE(j.pnlSituacaoAprovacao->Visible());
    const std::string antes = Editaveis(j);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes,
                    "Deseja Enviar para Aprovação o Título à Receber?");
    vcl::UserClick(j.Instrucoes->B_EnviarAprovacao);
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(j.Instrucoes->B_EnviarAprovacao->Caption(), "Retornar Edição");
    EXPECT_NE(Editaveis(j), antes);
  });
  EXPECT_EQ(Scalar("SELECT SITUACAO_APROVACAO FROM ZELTA_FIN.TITULO_RECEBER"
                   " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                   {{"T", chave}})
                .AsString(),
            "N");
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER_ANEXO"
                  " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                  {{"T", chave}}),
            1);
}

TEST_F(DetalheTituloReceber, InstalmentsAreMadeFromTheWindowAndTheListFollowsThem) {
  AlterarTitulo(1);
  std::int64_t chave = 0, ultima = 0;
  Novo([&](TF_Titulo_Receber_Novo_Detalhe& j) {
    Digita(j.DBEdit_Numero, "700-1", j.DBEdit_Empenho);
    Digita(j.DBEdit_Empenho, "10", j.DBEdit_Valor);
    Digita(j.DBEdit_Valor, "300", j.DBEdit_VencimentoOriginal);
    // Leaving the original due date copies it into the due date.
    Digita(j.DBEdit_VencimentoOriginal, "04/05/2026", j.DBEdit_Valor);
    EXPECT_EQ(Q().FieldByName("DATA_VENCIMENTO")->AsDateTime(), rtl::EncodeDate(2026, 5, 4));
    Digita(j.DBEdit_Cliente, "500", j.DBEdit_Valor);
    ASSERT_TRUE(j.b_parcela->Enabled());
    dialogos.Modal("F_GerarParcelasContasReceber", [&](vcl::TForm& f) {
      auto& g = dynamic_cast<TF_GerarParcelasContasReceber&>(f);
      EXPECT_EQ(g.Owner(), &j);
      EXPECT_EQ(g.Edit1->Text(), "1");
      maos::Sobre(g.Edit1, "2");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Confirma a criação das parcelas?");
      dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, "Parcelas geradas com sucesso !");
      vcl::UserClick(g.B_OK);
      f.Close();
    });
    vcl::UserClick(j.b_parcela);
    EXPECT_TRUE(erros.empty()) << erros.front();
    chave = Scalar("SELECT SEQUENCIAL_TITULO_RECEBER FROM ZELTA_FIN.TITULO_RECEBER"
                   " WHERE NUMERO_TITULO = '700-1'")
                .AsInteger();
    ultima = Scalar("SELECT MAX(SEQUENCIAL_TITULO_RECEBER) FROM ZELTA_FIN.TITULO_RECEBER")
                 .AsInteger();
    EXPECT_GT(ultima, chave);
    EXPECT_EQ(Q().FieldByName("CHAVE")->AsInteger(), ultima);
    EXPECT_EQ(Q().RecordCount(), 1);
    EXPECT_EQ(Q().State(), data::dsEdit);
    EXPECT_EQ(j.PageControl1->ActivePage(), j.TabSheet1);
    EXPECT_EQ(j.gerou_parcela, 1);
    Q().Cancel();
    j.SetModalResult(vcl::mrCancel);
  });
  EXPECT_EQ(Conta("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO LIKE '700-%'"
                  " AND SEQUENCIAL_TITULO_RECEBER <> :T",
                  {{"T", chave}}),
            2);
  // Closed, the list is back on the open titles of every company, the instalments among them.
  EXPECT_EQ(Q().ParamByName("CHAVE")->AsFloat(), 0);
  EXPECT_TRUE(lista->CheckBox1->Checked());
  ASSERT_TRUE(Q().Active());
  EXPECT_TRUE(Q().Locate("CHAVE", rtl::Variant(ultima)));
  EXPECT_TRUE(Q().Locate("CHAVE", rtl::Variant(chave)));
}

TEST_F(DetalheTituloReceber, HistoryTabsFollowBoletoAndShowTheTitlesReceipt) {
  Exec("INSERT INTO ZELTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER)"
       " VALUES (3, 'Baixa Direta', 'D', 1)");
  Exec("INSERT INTO ZELTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
  const std::int64_t chave = Titulo(1, "TR-200", -10, 250, true);
  Exec("UPDATE ZELTA_FIN.TITULO_RECEBER SET CODIGO_TIPO_BAIXA = 3, USUARIO_BAIXA = 'JSOUZA'"
       " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"T", chave}});
  Altera(chave, [&](TF_Titulo_Receber_Novo_Detalhe& j) {
    ASSERT_NE(j.Historico, nullptr);
    EXPECT_EQ(j.PageControl1->Pages(3), j.TabSheet4);
    EXPECT_EQ(j.PageControl1->Pages(4), j.TabSheet2);
    EXPECT_EQ(j.TabSheet2->Caption(), "Histórico Recebimento");
    j.PageControl1->UserSelectTab(j.TabSheet2);
    data::TQuery& b = *j.Historico->Q_Baixa;
    ASSERT_EQ(b.RecordCount(), 1);
    EXPECT_EQ(b.FieldByName("DESCRICAO_BAIXA")->AsString(), "Baixa Direta");
    EXPECT_TRUE(j.TemHistoricoRecebimento());
    // Without an approval step the header's approval date is the creation date, as a date.
    EXPECT_EQ(j.DBText_DataAprova->Caption(), j.DBText_DataCriacao->Caption());
    testsupport::Screenshot(j, "F_Titulo_Receber_Novo_Detalhe_Historico");
  });
}

}  // namespace
