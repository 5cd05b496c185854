// The defaults of a new payable and the checks before it is posted, whichever window inserts
// it: each refusal shows its message and writes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "tests/finance/Maos.h"
#include "tests/finance/payables/TituloPagarFixture.h"
#include "tests/support/Screenshot.h"

namespace {

// The inbound-invoice detail window with one note as its current row.
class NotaGravada : public TJanelaNotaEntradaDetalhe {
 public:
  NotaGravada(data::TDatabase& db, std::int64_t nota) : q(&db) {
    q.SetSQLText("SELECT * FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N");
    q.ParamByName("N")->SetAsInteger(nota);
    q.Open();
  }
  data::TDataSet* MainTable() override { return &q; }
  std::string flag() const override { return "Adiciona"; }
  std::string InsereDataVencimentoTitulo() const override { return ""; }
  data::TQuery q;
};

class RegrasTituloPagar : public TituloPagarTest {
 protected:
  int Contagem() {
    return static_cast<int>(Scalar("SELECT COUNT(*) FROM ZELTA_FIN.TITULO_PAGAR").AsInteger());
  }
  // A new payable as the returns wizard starts it, filled so that every check passes.
  data::TQuery& Novo() {
    data::TQuery& q = Abre(0, 1);
    q.Insert();
    q.FieldByName("CODIGO_FORNECEDOR")->SetAsInteger(10);
    q.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetAsString("Curtume Sul Ltda");
    q.FieldByName("NUMERO_TITULO")->SetAsString("N1");
    q.FieldByName("VALOR")->SetAsFloat(250);
    q.FieldByName("DATA_VENCIMENTO")->SetAsDateTime(estacao + 10.7);
    q.FieldByName("DATA_VENCIMENTO_ORIGINAL")->SetAsDateTime(estacao + 10);
    return q;
  }
  void Grava(data::TQuery& q) {
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
  }
};

TEST_F(RegrasTituloPagar, ANewPayableTakesTheSpeciesTheClerkMayUseDUPFirstThenTIT) {
  struct Caso {
    std::initializer_list<int> especies;
    std::int64_t chave;
    const char* codigo;
    const char* descricao;
  };
  const Caso casos[] = {{{1, 2, 3}, 1, "DUP", "Espécie DUP"},
                        {{2, 3}, 2, "TIT", "Espécie TIT"},
                        {{4, 3}, 3, "NFE", "Espécie NFE"},
                        {{}, 0, "", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    Especies(c.especies);
    data::TQuery& q = Abre(0, 1);
    q.Insert();
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsInteger(), c.chave);
    EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE")->AsString(), c.codigo);
    EXPECT_EQ(q.FieldByName("DESCRICAO_ESPECIE_TITULO")->AsString(), c.descricao);
    q.Cancel();
  }
  // The rest of the defaults.
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET CODIGO_EMPRESA_LOCAL_TIT_PAGAR = 2");
  data::TQuery& q = Abre(0, 1);
  ASSERT_TRUE(lista->Q_Empresa->Locate("CODIGO_EMPRESA", rtl::Variant(0)));
  q.Insert();
  EXPECT_GT(q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger(), 0);
  EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA")->AsInteger(), 1);
  EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_EMPRESA")->AsString(), "Frigorífico Vale do Taquari Ltda");
  EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA_LOCAL")->AsInteger(), 2);
  EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_LOCAL")->AsString(), "Filial Norte Ltda");
  EXPECT_EQ(q.FieldByName("ORIGEM")->AsString(), "D");
  EXPECT_EQ(q.FieldByName("USUARIO_CRIACAO")->AsString(), "MSILVA");
  EXPECT_EQ(q.FieldByName("MODALIDADE_PAGAMENTO")->AsString(), "00");
  EXPECT_EQ(q.FieldByName("TIPO_DESCONTO")->AsString(), "P");
  EXPECT_EQ(q.FieldByName("DESC_TIPO_DESCONTO")->AsString(), "%");
  EXPECT_EQ(q.FieldByName("CODIGO_INDICE")->AsInteger(), 1);
  EXPECT_EQ(q.FieldByName("DESCRICAO_INDICE")->AsString(), "Real");
  EXPECT_DOUBLE_EQ(q.FieldByName("ABATIMENTO")->AsFloat(), 0);
  EXPECT_EQ(q.FieldByName("MULTA")->DisplayFormat(), ",0.00");
  EXPECT_DOUBLE_EQ(q.FieldByName("DATA_EMISSAO")->AsFloat(), estacao.Value);
}

TEST_F(RegrasTituloPagar, APayableMadeWhileAnInboundInvoiceIsOpenTakesTheInvoicesData) {
  Exec("INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,"
       " SEQUENCIAL_ESPECIE_TITULO) VALUES (1, 'Compra de couro', 3)");
  Exec("INSERT INTO ZELTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO)"
       " VALUES (2, 'Serviços')");
  struct Caso {
    const char* nome;
    int categoria;
    bool padraoEmpresa;  // the company's default species is TIT
    rtl::Variant fornecedor, cliente;
    std::int64_t especie;
    const char* codigo;
  };
  const Caso casos[] = {
      {"espécie da categoria", 1, true, rtl::Variant(10), rtl::Variant(), 3, "NFE"},
      {"espécie padrão da empresa", 2, true, rtl::Variant(10), rtl::Variant(), 2, "TIT"},
      {"espécie da nota", 2, false, rtl::Variant(), rtl::Variant(77), 4, "DUP"},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("DELETE FROM ZELTA_MAT.PARAMETRO_MATERIAIS");
    if (c.padraoEmpresa)
      Exec("INSERT INTO ZELTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_DEFAULT)"
           " VALUES (2, 2)");
    const std::int64_t nota = ++n;
    Exec("INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
         " CODIGO_FORNECEDOR, CODIGO_CLIENTE, VALOR_TOTAL, NOTA_ENTRADA,"
         " SEQUENCIAL_CATEGORIA_ENTRADA, ESPECIE) VALUES (:N, 2, :F, :C, 1234.5, 4711, :CAT, 'BOL')",
         {{"N", nota}, {"F", c.fornecedor}, {"C", c.cliente}, {"CAT", c.categoria}});
    NotaGravada janela(db(), nota);
    F_Nota_Entrada_Detalhe_Novo = &janela;
    data::TQuery& q = Abre(1, 0);
    q.Insert();
    F_Nota_Entrada_Detalhe_Novo = nullptr;
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), nota);
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA")->AsInteger(), 2);
    EXPECT_EQ(q.FieldByName("CODIGO_FORNECEDOR")->Value(), c.fornecedor);
    EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE")->Value(), c.cliente);
    EXPECT_EQ(q.FieldByName("ORIGEM")->AsString(), "M");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR")->AsFloat(), 1234.5);
    EXPECT_EQ(q.FieldByName("NUMERO_TITULO")->AsString(), "4711");
    EXPECT_EQ(q.FieldByName("NUMERO_TITULO_BANCO")->AsString(), "4711");
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsInteger(), c.especie);
    if (c.especie != 4) {
      EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE")->AsString(), c.codigo);
    }
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString(),
              c.fornecedor.IsNull() ? "" : "Curtume Sul Ltda");
    // The company name, collection place and index were those of the list's company.
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_EMPRESA")->AsString(), "Frigorífico Vale do Taquari Ltda");
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA_LOCAL")->AsInteger(), 1);
    EXPECT_DOUBLE_EQ(q.FieldByName("DATA_EMISSAO")->AsFloat(), estacao.Value);
    q.Cancel();
  }
}

TEST_F(RegrasTituloPagar, EachCheckStopsThePostWithItsMessageAndWritesNothing) {
  Exec("INSERT INTO ZELTA_ACAD.CURSO (ID_CURSO, DESCRICAO, CODIGO_EMPRESA) VALUES (1, 'Técnico', 2)");
  Exec("INSERT INTO ZELTA_ACAD.SERIE (ID_SERIE, ID_CURSO) VALUES (1, 1)");
  Exec("INSERT INTO ZELTA_ACAD.MATRICULA (ID_MATRICULA, ID_SERIE, ID_PESSOA_CONTRATANTE)"
       " VALUES (77, 1, 5)");
  Exec("INSERT INTO ZELTA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, TIPO) VALUES (1, 'FO')");
  Exec("INSERT INTO ZELTA_FIN.CONTRATO (ID_CONTRATO, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR)"
       " VALUES (5, 1, 11)");
  Exec("INSERT INTO ZELTA_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N)"
       " VALUES ('p$dias_emissao_titulo_avulso', 5)");
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET DIAS_VENCIMENTO_FUTURO_PAGAR = 30");
  using Ajuste = std::function<void(data::TQuery&)>;
  auto poe = [](const char* campo, rtl::Variant v) {
    return [campo, v](data::TQuery& q) { q.FieldByName(campo)->SetValue(v); };
  };
  const std::string janela = "Data de Emissão não permitida!\n Informe uma data entre " +
                             rtl::FormatDateTime("dd/mm/yyyy", estacao - 5) + " e " +
                             rtl::FormatDateTime("dd/mm/yyyy", estacao);
  struct Caso {
    const char* nome;
    Ajuste ajuste;
    std::string mensagem;  // empty: a conversion error, no message
  };
  const Caso casos[] = {
      {"fornecedor sem nome", poe("RAZAO_SOCIAL_FORNECEDOR", rtl::Variant("")),
       "Fornecedor inexistente ou inativo!"},
      {"espécie inexistente", poe("CODIGO_ESPECIE", rtl::Variant("ZZZ")), ""},
      {"matrícula de outra empresa",
       [](data::TQuery& q) {
         q.FieldByName("ORIGEM")->SetAsString("C");
         q.FieldByName("DOCUMENTO")->SetAsString("77");
       },
       "A matrícula informada não pertence a mesma empresa do título!"},
      {"matrícula que não é número",
       [](data::TQuery& q) {
         q.FieldByName("ORIGEM")->SetAsString("C");
         q.FieldByName("DOCUMENTO")->SetAsString("77A");
       },
       ""},
      {"vencimento além do limite com distribuição",
       [this](data::TQuery& q) {
         detalhe->Distribuicao(true);
         q.FieldByName("DATA_EMISSAO")->SetAsDateTime(rtl::EncodeDate(2026, 3, 1));
         q.FieldByName("DATA_VENCIMENTO")->SetAsDateTime(rtl::EncodeDate(2026, 4, 1));
         q.FieldByName("ORIGEM")->SetAsString("M");
       },
       "Data vencimento maior que 30 dias!"},
      {"fornecedor inativo", poe("CODIGO_FORNECEDOR", rtl::Variant(12)),
       "ATENÇÃO: Este fornecedor está inativo !"},
      {"entidade inativa", poe("CODIGO_FORNECEDOR", rtl::Variant(11)),
       "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
       "Entidades! "},
      {"contrato não informado", poe("ORIGEM", rtl::Variant("T")),
       "É necessário informar o contrato !"},
      {"contrato de outro fornecedor",
       [](data::TQuery& q) {
         q.FieldByName("ORIGEM")->SetAsString("T");
         q.FieldByName("ID_CONTRATO")->SetAsInteger(5);
       },
       "Este contrato não pertence a este fornecedor !"},
      {"empresa não permitida", poe("CODIGO_EMPRESA", rtl::Variant(3)),
       "Empresa não permitida para este usuário! "},
      {"local não permitido", poe("CODIGO_EMPRESA_LOCAL", rtl::Variant(3)),
       "Local de Cobrança não permitido para este usuário! "},
      {"desconto sem data", poe("DESCONTO", rtl::Variant(5.0)),
       "Foi informado Desconto para este Título mas não foi informado a Data Limite do "
       "Desconto. Por favor, verifique!"},
      {"espécie não permitida", poe("CODIGO_ESPECIE", rtl::Variant("BOL")),
       "Espécie de título não permitida para o usuário! Por favor, verifique!"},
      {"emissão seis dias atrás", poe("DATA_EMISSAO", rtl::Variant(estacao - 6)), janela},
      {"emissão futura", poe("DATA_EMISSAO", rtl::Variant(estacao + 1)), janela},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    testsupport::ScriptedDialogs dialogos;
    if (!c.mensagem.empty()) dialogos.Answer(vcl::mrOk);
    data::TQuery& q = Novo();
    c.ajuste(q);
    const int antes = Contagem();
    if (c.mensagem.empty()) {
      EXPECT_THROW(q.Post(), rtl::EConvertError);
    } else {
      EXPECT_THROW(q.Post(), rtl::EAbort);
      ASSERT_EQ(dialogos.Shown().size(), 1u);
      EXPECT_EQ(dialogos.Shown()[0].text, c.mensagem);
    }
    EXPECT_EQ(q.State(), data::dsInsert);
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(Contagem(), antes);
    q.Cancel();
    detalhe->Distribuicao(false);
  }
}

TEST_F(RegrasTituloPagar, WhatPassesTheChecksIsWrittenWithItsConversions) {
  Exec("INSERT INTO ZELTA_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N)"
       " VALUES ('p$dias_emissao_titulo_avulso', 5)");
  Exec("UPDATE ZELTA_FIN.PARAMETROS SET DIAS_VENCIMENTO_FUTURO_PAGAR = 30");
  struct Caso {
    const char* nome;
    std::function<void(data::TQuery&)> ajuste;
  };
  const Caso casos[] = {
      {"emitido hoje", [](data::TQuery&) {}},
      {"emitido há cinco dias",
       [this](data::TQuery& q) { q.FieldByName("DATA_EMISSAO")->SetAsDateTime(estacao - 5); }},
      {"vencimento longo sem distribuição",
       [this](data::TQuery& q) {
         q.FieldByName("DATA_VENCIMENTO")->SetAsDateTime(estacao + 40);
       }},
      {"contrato com câmbio",
       [](data::TQuery& q) {
         q.FieldByName("ORIGEM")->SetAsString("T");
         q.FieldByName("ID_CONTRATO_CAMBIO")->SetAsInteger(9);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    data::TQuery& q = Novo();
    q.FieldByName("MODALIDADE_PAGAMENTO")->Clear();
    q.FieldByName("MULTA")->Clear();
    q.FieldByName("DESC_TIPO_DESCONTO")->SetAsString("$");
    c.ajuste(q);
    const std::int64_t chave = q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger();
    Grava(q);
    auto valor = [&](const char* coluna) {
      return Scalar(std::string("SELECT ") + coluna +
                        " FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                    {{"K", chave}});
    };
    EXPECT_EQ(valor("NUMERO_TITULO").AsString(), "N1");
    EXPECT_EQ(valor("NUMERO_TITULO_BANCO").AsString(), ".");
    EXPECT_EQ(valor("MODALIDADE_PAGAMENTO").AsString(), "00");
    EXPECT_EQ(valor("TIPO_DESCONTO").AsString(), "V");
    EXPECT_DOUBLE_EQ(valor("MULTA").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(valor("DATA_VENCIMENTO").AsFloat(),
                     std::floor(q.FieldByName("DATA_VENCIMENTO")->AsFloat()));
    EXPECT_EQ(valor("USUARIO_CRIACAO").AsString(), "MSILVA");
  }
  EXPECT_EQ(detalhe->chamadas, std::vector<std::string>(4, "GeraCustoTituloPagar"));
}

TEST_F(RegrasTituloPagar, TheAbatementIsWhatTheOccurrencesSayWhateverWasTyped) {
  Exec("INSERT INTO ZELTA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, TIPO_COMPLEMENTO,"
       " CAMPO_MODIFICACAO, TIPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (1, 'Abatimento', 'N', 'A',"
       " 'A', 1)");
  Exec("INSERT INTO ZELTA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, TIPO_COMPLEMENTO,"
       " CAMPO_MODIFICACAO, TIPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (2, 'Nota', 'N', 'A', 'A', 0)");
  const std::int64_t com = Titulo({.numero = "OC"});
  const std::int64_t sem = Titulo({.numero = "SO"});
  int id = 0;
  for (const char* complemento : {"12.5", "3"})
    Exec("INSERT INTO ZELTA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA,"
         " SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR, COMPLEMENTO) VALUES (:I, :T, 1, :C)",
         {{"I", ++id}, {"T", com}, {"C", std::string(complemento)}});
  Exec("INSERT INTO ZELTA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA,"
       " SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR, COMPLEMENTO) VALUES (9, :T, 2, '40')",
       {{"T", com}});
  for (auto [chave, esperado] : {std::pair{com, 15.5}, std::pair{sem, 0.0}}) {
    data::TQuery& q = Abre(static_cast<double>(chave));
    q.Edit();
    q.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetAsString("Curtume Sul Ltda");
    q.FieldByName("ABATIMENTO")->SetAsFloat(99);
    Grava(q);
    EXPECT_DOUBLE_EQ(Scalar("SELECT ABATIMENTO FROM ZELTA_FIN.TITULO_PAGAR"
                            " WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                            {{"K", chave}})
                         .AsFloat(),
                     esperado);
  }
}

TEST_F(RegrasTituloPagar, ALongNoteSurvivesTheSaveOfAnotherField) {
  std::string nota;
  while (nota.size() < 1000) nota += "Pagamento condicionado à entrega do lote " + std::to_string(nota.size()) + ". ";
  nota.resize(1000);
  const std::int64_t t = Titulo({.numero = "NT"});
  Exec("UPDATE ZELTA_FIN.TITULO_PAGAR SET OBSERVACAO = :O WHERE SEQUENCIAL_TITULO_PAGAR = :T",
       {{"O", nota}, {"T", t}});
  data::TQuery& q = Abre(static_cast<double>(t));
  q.Edit();
  q.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetAsString("Curtume Sul Ltda");
  q.FieldByName("VALOR")->SetAsFloat(321);
  Grava(q);
  EXPECT_EQ(Scalar("SELECT OBSERVACAO FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                   {{"T", t}})
                .AsString(),
            nota);
  EXPECT_DOUBLE_EQ(
      Scalar("SELECT VALOR FROM ZELTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
             {{"T", t}})
          .AsFloat(),
      321);
}

TEST_F(RegrasTituloPagar, ThePayeeTakesItsAccountAndAnApprovedTitleKeepsItsPayee) {
  Exec("INSERT INTO ZELTA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE,"
       " ID_ENTIDADE_FAVORECIDO, CODIGO_BANCO, AGENCIA, CONTA) VALUES (7, 900, 901, 237, '1234',"
       " '98765')");
  data::TQuery& q = Novo();
  q.FieldByName("CODIGO_FAVORECIDO")->SetAsInteger(11);
  const std::int64_t chave = q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger();
  Grava(q);
  EXPECT_EQ(Scalar("SELECT ID_CONTA_CORRENTE_ENTIDADE FROM ZELTA_FIN.TITULO_PAGAR"
                   " WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                   {{"K", chave}})
                .AsInteger(),
            7);
  Exec("UPDATE ZELTA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A'");

  // A new payee is refused and nothing is written.
  testsupport::ScriptedDialogs dialogos;
  dialogos.Answer(vcl::mrOk);
  Abre(static_cast<double>(chave)).Edit();
  lista->Q_TituloPagar->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->SetAsString("Curtume Sul Ltda");
  lista->Q_TituloPagar->FieldByName("CODIGO_FAVORECIDO")->SetAsInteger(10);
  EXPECT_THROW(lista->Q_TituloPagar->Post(), rtl::EAbort);
  ASSERT_EQ(dialogos.Shown().size(), 1u);
  EXPECT_EQ(dialogos.Shown()[0].text,
            "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário "
            "desfaça o processo de aprovação!");
  EXPECT_EQ(lista->Q_TituloPagar->State(), data::dsEdit);
  EXPECT_EQ(Scalar("SELECT CODIGO_FAVORECIDO FROM ZELTA_FIN.TITULO_PAGAR").AsInteger(), 11);

  // Clearing the payee only clears its account.
  lista->Q_TituloPagar->FieldByName("CODIGO_FAVORECIDO")->Clear();
  Grava(*lista->Q_TituloPagar);
  EXPECT_TRUE(Scalar("SELECT ID_CONTA_CORRENTE_ENTIDADE FROM ZELTA_FIN.TITULO_PAGAR").IsNull());
  EXPECT_TRUE(Scalar("SELECT CODIGO_FAVORECIDO FROM ZELTA_FIN.TITULO_PAGAR").IsNull());
}

}  // namespace

namespace {

class DemoTitulosPagar : public testsupport::DemoDatabaseTest {
 protected:
  DemoTitulosPagar() { SetDatabase1(&db()); }
  ~DemoTitulosPagar() override { SetDatabase1(nullptr); }
};

TEST_F(DemoTitulosPagar, TheDemoPayablesListWithTheirStates) {
  auto* lista = vcl::Create<TF_Titulo_Pagar>(nullptr);
  lista->Q_Empresa->Open();
  maos::EscolheEmpresa(lista->Combo_Empresa, 1);
  for (vcl::TCheckBox* c : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3})
    maos::Marca(c, true);
  vcl::UserClick(lista->B_Pesquisa);
  testsupport::Screenshot(*lista, "F_Titulo_Pagar");
  std::vector<std::string> linhas;
  data::TQuery& q = *lista->Q_TituloPagar;
  for (q.First(); !q.Eof(); q.Next())
    linhas.push_back(q.FieldByName("NUMERO_TITULO")->AsString() + " " +
                     q.FieldByName("SITUACAO")->AsString() + " " +
                     q.FieldByName("RETORNO")->AsString() + " " +
                     q.FieldByName("DESCRICAO_MODALIDADE_PAGAMENTO")->AsString());
  EXPECT_EQ(linhas, (std::vector<std::string>{
                        "ADT-301 Aprovado 0 ", "FRT-2210 Aprovado 0 ",
                        "SAL-0907 Aprovado 1 Crédito em Conta Corrente", "FOLHA-11 Aprovado 0 ",
                        "CTE-3391 Vistado 0 ", "18452-1 Aprovado 0 ", "20931-1/3 Pendente 0 ",
                        "CTR-88 Não Aprovado 0 ", "PREV-12 Pendente 0 ", "18452-2 Pendente 0 ",
                        "20931-2/3 Pendente 0 ", "USD-4471 Pendente 0 ", "20931-3/3 Pendente 0 "}));
  lista->Free();
}

}  // namespace
