// The entry category typed on a new note: its flags switch the tabs, the context groups, the
// party kind and the totals; the company's own NF-e lock the number fields and the save draws
// the number with the category's kind; a return note the company numbers takes 1 + the highest
// of its series, also while a return of the series is printed on another connection.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/data/Driver.h"
#include "platform/vcl/TextFit.h"
#include "tests/inbound/NotasEntradaFixture.h"
#include "tests/support/TestDatabase.h"

namespace {

std::string Campo(TF_Nota_Entrada_Detalhe_Novo& d, const char* c) {
  const rtl::Variant v = d.MainTable->FieldByName(c)->Value();
  return v.IsNull() ? "<null>" : v.AsString();
}

}  // namespace

TEST_F(NotasEntradaTest, TheCategorysFlagsSwitchTabsGroupsPartyAndTotals) {
  struct Caso {
    const char* nome;
    std::int64_t categoria;
    const char* flags;  // set on the category before the note is typed
    const char* parte;
    bool impostos, equipamento, invoice, documentos, transporte;
    bool ordemCompra, boletim, animais, contrato, fisco, totaisLivres;
  } casos[] = {
      {"compra", hostdb::kCategoriaCompraDemo, "", "Fornecedor", true, false, false, false, false,
       true, false, false, false, false, true},
      {"devolução", hostdb::kCategoriaDevolucaoDemo, "", "Cliente", true, false, false, false,
       false, true, false, false, false, false, true},
      {"frete de CT-e", hostdb::kCategoriaFreteDemo, "", "Fornecedor", true, false, false, false,
       true, true, false, false, false, false, true},
      {"transferência de ICMS", hostdb::kCategoriaTransferenciaIcmsDemo, "", "Fornecedor", true,
       false, false, false, false, true, false, false, false, true, true},
      {"crédito do ativo", hostdb::kCategoriaCreditoAtivoDemo, "", "Fornecedor", false, false,
       false, false, false, true, false, false, false, false, false},
      {"boletim e gado", hostdb::kCategoriaCompraDemo,
       "SOLICITAR_BOLETIM_OCORRENCIA = 1, EXIGE_ORDEM_COMPRA_ANIMAIS = 1", "Fornecedor", true,
       false, false, false, false, false, false, true, false, false, true},
      {"contrato de despesa", hostdb::kCategoriaCompraDemo, "CONTRATO_DESPESA = 1", "Fornecedor",
       true, false, false, false, false, false, false, false, true, false, true},
      {"bem, invoices e documentos", hostdb::kCategoriaCompraDemo,
       "INFORMAR_EQUIPAMENTO_ITEM = 1, UTILIZA_INVOICE = 1, RELACIONAR_DOCUMENTOS = 1",
       "Fornecedor", true, true, true, true, false, true, false, false, false, false, true},
  };
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec(
        "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 0,"
        " EXIGE_ORDEM_COMPRA_ANIMAIS = 0, CONTRATO_DESPESA = 0, INFORMAR_EQUIPAMENTO_ITEM = 0,"
        " UTILIZA_INVOICE = 0, RELACIONAR_DOCUMENTOS = 0"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
        {{"C", c.categoria}});
    if (*c.flags)
      Exec(std::string("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET ") + c.flags +
               " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
           {{"C", c.categoria}});
    NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
      Digita(d.DBEdit7, "250");
      Digita(d.DBEdit28, std::to_string(c.categoria));
      EXPECT_NE(Campo(d, "NOME_CATEGORIA"), "");
      EXPECT_EQ(d.Label1->Caption(), c.parte);
      EXPECT_EQ(d.TabSheetImpostos->TabVisible(), c.impostos);
      EXPECT_EQ(d.TabSheetEquipamento->TabVisible(), c.equipamento);
      EXPECT_EQ(d.TabInvoice->TabVisible(), c.invoice);
      EXPECT_EQ(d.tsDocumentosRelacionados->TabVisible(), c.documentos);
      EXPECT_EQ(d.tbsTransporte->TabVisible(), c.transporte);
      EXPECT_EQ(d.TabSheetFrete->TabVisible(), c.categoria == hostdb::kCategoriaFreteDemo)
          << "only a freight category lists the notes its freight covers";
      EXPECT_EQ(d.GroupBox1->Visible(), c.ordemCompra);
      EXPECT_EQ(d.GroupBox6->Visible(), c.boletim);
      EXPECT_EQ(d.groupOrdemCompraAnimais->Visible(), c.animais);
      EXPECT_EQ(d.grbContratoDespesas->Visible(), c.contrato);
      EXPECT_EQ(d.Panel1->Height(), c.contrato ? 320 : 220);
      EXPECT_EQ(d.gbInformacoesFisco->Visible(), c.fisco);
      EXPECT_EQ(d.DBEdit7->Enabled(), c.totaisLivres);
      EXPECT_EQ(d.solicita_boletim_ocorrencia, c.boletim ? 1 : 0);
      EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("TOTAL_PRODUTOS")->AsFloat(),
                       c.totaisLivres ? 250 : 0);
      if (std::string(c.nome) == "transferência de ICMS")
        testsupport::Screenshot(d, "nota_entrada_categoria_transferencia");
    });
    EXPECT_TRUE(erros.empty()) << erros.front();
    erros.clear();
  }
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(NotasEntradaTest, EveryActiveCategorysNameIsReadWholeInTheHeader) {
  data::TQuery categorias(&db());
  categorias.SetSQLText(
      "SELECT SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO FROM ZELTA_MAT.CATEGORIA_NOTA_ENTRADA"
      " WHERE ATIVA = 1 ORDER BY SEQUENCIAL_CATEGORIA_ENTRADA");
  categorias.Open();
  ASSERT_FALSE(categorias.IsEmpty());
  Abre();
  for (; !categorias.Eof(); categorias.Next()) {
    const std::string nome = categorias.FieldByName("DESCRICAO")->AsString();
    SCOPED_TRACE(nome);
    NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
      Digita(d.DBEdit28, categorias.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->AsString());
      ASSERT_EQ(d.dbcategoria->Caption(), nome);
      std::vector<std::string> cortados;
      for (const std::string& t : vcl::TextsCutOff(*d.Panel1))
        if (t.rfind("dbcategoria", 0) == 0) cortados.push_back(t);
      EXPECT_EQ(cortados, std::vector<std::string>{});
      if (categorias.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->AsInteger() ==
          hostdb::kCategoriaCompraDemo)
        testsupport::Screenshot(d, "nota_entrada_cabecalho_categoria");
    });
  }
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(NotasEntradaTest, AReturnCategoryEmptiesTheSupplierAndAPurchaseOneTheClient) {
  Abre();
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Digita(d.DBEdit1, std::to_string(hostdb::kFornecedorEntradaDemo));
    EXPECT_EQ(Campo(d, "CODIGO_FORNECEDOR"), std::to_string(hostdb::kFornecedorEntradaDemo));
    Digita(d.DBEdit28, std::to_string(hostdb::kCategoriaDevolucaoDemo));
    EXPECT_EQ(d.Label1->Caption(), "Cliente");
    EXPECT_EQ(d.DBEdit1->DataField(), "CODIGO_CLIENTE");
    EXPECT_EQ(Campo(d, "CODIGO_FORNECEDOR"), "<null>");
    Digita(d.DBEdit1, std::to_string(hostdb::kClienteEntradaDemo));
    EXPECT_EQ(Campo(d, "RAZAO_SOCIAL_CLIENTE"), "MERCADO BOM PREÇO LTDA");
    Digita(d.DBEdit28, std::to_string(hostdb::kCategoriaCompraDemo));
    EXPECT_EQ(d.Label1->Caption(), "Fornecedor");
    EXPECT_EQ(Campo(d, "CODIGO_CLIENTE"), "<null>");
    // An inactive category leaves an empty description; the save refuses it.
    Digita(d.DBEdit28, std::to_string(hostdb::kCategoriaInativaDemo));
    EXPECT_EQ(Campo(d, "NOME_CATEGORIA"), "<null>");
  });
}

TEST_F(NotasEntradaTest, TheCompanysOwnNotesAreNumberedByTheSaveWithTheirKind) {
  struct Caso {
    std::int64_t categoria, parte;
    const char* tipo;
    const char* serie;
  } casos[] = {
      {hostdb::kCategoriaNFePropriaDemo, hostdb::kFornecedorEntradaDemo, "NE", "2"},
      {hostdb::kCategoriaDevolucaoPropriaDemo, hostdb::kClienteEntradaDemo, "DS", "3"},
      {hostdb::kCategoriaProdutorRuralDemo, hostdb::kProdutorRuralDemo, "NEP", "920"},
  };
  Exec(
      "UPDATE ZELTA_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 1"
      " WHERE CODIGO_EMPRESA = 1");
  Abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    const std::int64_t esperado =
        Scalar("SELECT ZELTA_MAT.GERAR_NUMERO_NFE(1, 'NS', 'NFE', :S) FROM DUAL", {{"S", c.serie}})
            .AsInteger() +
        1;
    std::int64_t chave = 0;
    std::string tipo;
    NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
      Digita(d.DBEdit28, std::to_string(c.categoria));
      for (vcl::TWinControl* f :
           std::vector<vcl::TWinControl*>{d.DBEdit2, d.DBEdit3, d.DBEdit4, d.DBEdit25, d.DBEdit30})
        EXPECT_FALSE(f->Enabled()) << f->Name();
      EXPECT_EQ(Campo(d, "SERIE"), c.serie);
      EXPECT_EQ(Campo(d, "ESPECIE"), "NFe");
      EXPECT_EQ(Campo(d, "ORIGEM"), "D");
      EXPECT_EQ(Campo(d, "NOTA_ENTRADA"), "<null>") << "no number before the save";
      Digita(d.DBEdit1, std::to_string(c.parte));
      Digita(d.DBEdit7, "480");
      Digita(d.DBEdit10, "480");
      vcl::UserTypeDate(d.dbDataEmissao, Hoje() - 1);  // saving closes the note, which needs it
      chave = static_cast<std::int64_t>(d.SequencialNota());
      SaiComDivergencias();
      vcl::UserClick(d.B_Grava);
      EXPECT_NE(d.ModalResult(), vcl::mrNone) << "saved";
      tipo = d.Q_NumeroNFe->ParamByName("TIPO")->AsString();
    });
    EXPECT_EQ(tipo, c.tipo);
    EXPECT_EQ(Scalar("SELECT NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
                     {{"K", chave}})
                  .AsInteger(),
              esperado);
  }
  EXPECT_EQ(dialogos.Pending(), 0);
}

namespace {

// A company that numbers its notes without issuing NF-e itself: its return notes take 1 + the
// highest number of their species and series at the save.
class NumeracaoDevolucao : public NotasEntradaTest {
 protected:
  NumeracaoDevolucao() {
    antes_ = data::SetLockWaitHook([this] {
      std::lock_guard<std::mutex> l(m_);
      esperando_ = true;
      cv_.notify_all();
    });
    Exec(
        "UPDATE ZELTA_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 1, UTILIZA_NFE = 0"
        " WHERE CODIGO_EMPRESA = 1");
    // An invoice of the series already has a high number.
    Exec(
        "INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA,"
        " SERIE, ESPECIE, SITUACAO, CODIGO_CLIENTE, VALOR_TOTAL)"
        " VALUES (ZELTA_MAT.SQ_NOTA_SAIDA.NEXTVAL, 1, 97000, '1', 'NFE', 'F', :C, 100)",
        {{"C", hostdb::kClienteEntradaDemo}});
  }
  ~NumeracaoDevolucao() override { data::SetLockWaitHook(antes_); }
  void AteAOutraEsperar() {
    std::unique_lock<std::mutex> l(m_);
    cv_.wait_for(l, std::chrono::milliseconds(testsupport::OnServer() ? 400 : 3000),
                 [this] { return esperando_; });
  }
  // The return typed by the clerk: category, client and amounts.
  static void Devolucao(TF_Nota_Entrada_Detalhe_Novo& d, const std::string& numero = "") {
    Digita(d.DBEdit28, std::to_string(hostdb::kCategoriaDevolucaoPropriaDemo));
    Digita(d.DBEdit1, std::to_string(hostdb::kClienteEntradaDemo));
    if (!numero.empty()) {
      Digita(d.DBEdit4, numero);
      EXPECT_EQ(Campo(d, "NOTA_ENTRADA"), numero);
    }
    Digita(d.DBEdit7, "120");
    Digita(d.DBEdit10, "120");
    vcl::UserTypeDate(d.dbDataEmissao, Hoje() - 1);  // saving closes the note, which needs it
  }
  std::int64_t Numero(std::int64_t chave) {
    return Scalar(
               "SELECT NOTA_ENTRADA FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :K",
               {{"K", chave}})
        .AsInteger();
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool esperando_ = false;
  std::function<void()> antes_;
};

}  // namespace

TEST_F(NumeracaoDevolucao, ANewReturnTakesOnePlusTheHighestOfItsSeriesAndATypedNumberStays) {
  Abre();
  std::int64_t primeira = 0, segunda = 0;
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Devolucao(d);
    EXPECT_TRUE(d.vNumeraDevolucao);
    primeira = static_cast<std::int64_t>(d.SequencialNota());
    SaiComDivergencias();
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Numero(primeira), 97001);
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Devolucao(d, "55");
    segunda = static_cast<std::int64_t>(d.SequencialNota());
    SaiComDivergencias();
    vcl::UserClick(d.B_Grava);
  });
  EXPECT_EQ(Numero(segunda), 55) << "a number the clerk typed stays";
  EXPECT_EQ(dialogos.Pending(), 0);
}

TEST_F(NumeracaoDevolucao, AReturnPrintedMeanwhileOnAnotherConnectionGetsAnotherNumber) {
  auto outra = db().OpenSecondConnection();
  Abre();
  std::int64_t chave = 0, impresso = 0;
  std::atomic<bool> comitou{false}, depois{false};
  std::string erro;
  std::thread estacao;
  NoNovo([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Devolucao(d);
    chave = static_cast<std::int64_t>(d.SequencialNota());
    // Another clerk prints a return while this save holds the company's numbers: as the return
    // printouts do, it locks the number table and numbers from the company's row.
    d.OnCommit = [&](bool) {
      // Saving closes the note, which commits again: the number is drawn by the first.
      if (estacao.joinable()) return;
      estacao = std::thread([&] {
        try {
          outra->StartTransaction();
          hostdb::Exec(*outra, "LOCK TABLE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA IN EXCLUSIVE MODE");
          depois = comitou.load();
          impresso = hostdb::Scalar(*outra,
                                    "SELECT SEQUENCIA_NOTA + 1 FROM ZELTA_MAT.NOTA_SAIDA_SEQUENCIA"
                                    " WHERE CODIGO_EMPRESA = 1")
                         .AsInteger();
          hostdb::Exec(*outra,
                       "UPDATE ZELTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :N"
                       " WHERE CODIGO_EMPRESA = 1",
                       {{"N", impresso}});
          outra->Commit();
        } catch (const std::exception& e) {
          erro = e.what();
          if (outra->InTransaction()) outra->Rollback();
        }
      });
      AteAOutraEsperar();
      comitou = true;
    };
    SaiComDivergencias();
    vcl::UserClick(d.B_Grava);
  });
  if (estacao.joinable()) estacao.join();
  EXPECT_EQ(erro, "");
  EXPECT_EQ(Numero(chave), 97001);
  EXPECT_TRUE(depois) << "the printout numbered only once the save was in";
  EXPECT_GT(impresso, 97001) << "the printed return took another number";
}
