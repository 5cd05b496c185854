// Occurrence reports of a client's return linked to the demo's return note 8801 as the clerk
// links and unlinks them: the first gives the note its client, date and totals, the next ones
// add to them, items in kilograms count by weight, and a failed unlinking keeps the link.
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "frame/search/U_PesquisaGlobal5.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

using vcl::DialogKind;

class BoletimOcorrenciaTest : public NotasEntradaTest {
 public:
  BoletimOcorrenciaTest() {
    Exec("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1"
         " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
         {{"C", hostdb::kCategoriaDevolucaoDemo}});
    // A report of 148,20 in kilograms, one of 76,50 in boxes, and two the search leaves out.
    Boletim(65001, "N", 0);
    Item(65001, 65001, 10.5, 4, "KG", 12.40);
    Item(65001, 65002, 2.25, 1, nullptr, 8.00);
    Boletim(65002, "N", 0);
    Item(65002, 65003, 40, 3, "CX", 25.50);
    Boletim(65003, "R", 0);
    Item(65003, 65004, 1, 1, "KG", 1);
    Boletim(65004, "N", 1);
    Item(65004, 65005, 1, 1, "KG", 1);
  }
  void Boletim(std::int64_t id, const char* operacao, int naNota) {
    Exec(
        "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV,"
        " SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, OPERACAO, DATA, CODIGO_CLIENTE,"
        " GERA_RECEPCAO_FISICA, NOTA_ENTRADA) VALUES (:I, :I, 1, :O, :D, :C, 1, :N)",
        {{"I", id},
         {"O", std::string(operacao)},
         {"D", Hoje() - 3},
         {"C", hostdb::kClienteEntradaDemo},
         {"N", naNota}});
  }
  void Item(std::int64_t boletim, std::int64_t id, double peso, double quantidade,
            const char* unidade, double preco) {
    Exec(
        "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM,"
        " ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, PESO,"
        " QUANTIDADE, CODIGO_UNIDADE_MEDIDA, VALOR_UNITARIO)"
        " VALUES (:I, :B, :I, 1, :P, :Q, :U, :V)",
        {{"I", id},
         {"B", boletim},
         {"P", peso},
         {"Q", quantidade},
         {"U", unidade ? rtl::Variant(std::string(unidade)) : rtl::Variant()},
         {"V", preco}});
  }
  // The search answered with the report, after noting what it offered.
  void Escolhe(std::int64_t boletim, std::vector<std::int64_t>* oferecidos = nullptr) {
    dialogos.Modal("F_PesquisaGlobal5", [boletim, oferecidos](vcl::TForm&) {
      data::TQuery& q = *F_PesquisaGlobal5->Query;
      if (oferecidos)
        for (q.First(); !q.Eof(); q.Next()) oferecidos->push_back(q.Fields()[0]->AsInteger());
      ASSERT_TRUE(q.Locate(q.Fields()[0]->FieldName(), rtl::Variant(boletim)));
      vcl::UserClick(F_PesquisaGlobal5->B_OK);
    });
  }
  std::string Nota(const char* coluna) {
    return Texto(std::string("SELECT ") + coluna +
                     " FROM ZELTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"N", Chave(8801)}});
  }
  std::string Vinculo(std::int64_t boletim) {
    return Texto(
        "SELECT NVL(SEQUENCIAL_NOTA_ENTRADA, 0) || '/' || NOTA_ENTRADA"
        " FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV WHERE ID_BOLETIM_OCORRENCIA_DEV = :B",
        {{"B", boletim}});
  }
  static double Valor(TF_Nota_Entrada_Detalhe_Novo& d, const char* campo) {
    return d.MainTable->FieldByName(campo)->AsFloat();
  }
};

TEST_F(BoletimOcorrenciaTest, TheFirstReportSetsTheNoteAndTheSecondAddsToIt) {
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET DATA_EMISSAO = NULL, CODIGO_CLIENTE = :C,"
       " TOTAL_PRODUTOS = 0, VALOR_TOTAL = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"C", hostdb::kClienteEntradaDemo}, {"N", Chave(8801)}});
  const std::string vinculado = std::to_string(Chave(8801)) + "/1";
  Abre();
  NoDetalhe(8801, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.GroupBox6->Visible());
    ASSERT_TRUE(d.SpeedButton8->Enabled());
    std::vector<std::int64_t> oferecidos;
    Escolhe(65001, &oferecidos);
    vcl::UserClick(d.SpeedButton8);
    std::sort(oferecidos.begin(), oferecidos.end());
    EXPECT_EQ(oferecidos, (std::vector<std::int64_t>{65001, 65002}));
    // 10,5 kg at 12,40 and 2,25 kg (no unit) at 8,00.
    EXPECT_DOUBLE_EQ(Valor(d, "TOTAL_PRODUTOS"), 148.20);
    EXPECT_EQ(d.MainTable->FieldByName("CODIGO_CLIENTE")->AsInteger(), hostdb::kClienteEntradaDemo);
    EXPECT_FALSE(d.MainTable->FieldByName("DATA_EMISSAO")->IsNull());
    // Saved before the report was linked.
    EXPECT_DOUBLE_EQ(Scalar("SELECT TOTAL_PRODUTOS FROM ZELTA_MAT.NOTA_ENTRADA"
                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                            {{"N", Chave(8801)}})
                         .AsFloat(),
                     148.20);
    EXPECT_NE(Nota("DATA_EMISSAO"), "<null>");
    EXPECT_EQ(Vinculo(65001), vinculado);
    EXPECT_EQ(d.Q_BO->RecordCount(), 1);

    // Three boxes at 25,50: the boxes count, not their weight.
    oferecidos.clear();
    Escolhe(65002, &oferecidos);
    vcl::UserClick(d.SpeedButton8);
    EXPECT_EQ(oferecidos, (std::vector<std::int64_t>{65002}));
    EXPECT_DOUBLE_EQ(Valor(d, "TOTAL_PRODUTOS"), 224.70);
    EXPECT_EQ(Vinculo(65002), vinculado);
    EXPECT_EQ(d.Q_BO->RecordCount(), 2);
    testsupport::Screenshot(d, "BoletimOcorrenciaNotaEntrada");
  });
  EXPECT_EQ(erros.size(), 0u);
}

TEST_F(BoletimOcorrenciaTest, AReportWithoutItemsIsRefused) {
  Boletim(65005, "N", 0);
  Abre();
  NoDetalhe(8801, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    const double antes = Valor(d, "TOTAL_PRODUTOS");
    Escolhe(65005);
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Não foram encontrados itens para este B.O. selecionado ! Favor verificar "
                    "este B.O. ");
    vcl::UserClick(d.SpeedButton8);
    EXPECT_DOUBLE_EQ(Valor(d, "TOTAL_PRODUTOS"), antes);
  });
  EXPECT_EQ(Vinculo(65005), "0/0");
}

TEST_F(BoletimOcorrenciaTest, UnlinkingTakesTheTotalOutAndAFailureKeepsTheLink) {
  Exec("UPDATE ZELTA_MAT.NOTA_ENTRADA SET CODIGO_CLIENTE = :C, TOTAL_PRODUTOS = 0,"
       " VALOR_TOTAL = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
       {{"C", hostdb::kClienteEntradaDemo}, {"N", Chave(8801)}});
  const std::string vinculado = std::to_string(Chave(8801)) + "/1";
  Abre();
  NoDetalhe(8801, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Escolhe(65001);
    vcl::UserClick(d.SpeedButton8);
    Escolhe(65002);
    vcl::UserClick(d.SpeedButton8);
    ASSERT_EQ(d.Q_BO->RecordCount(), 2);
    ASSERT_TRUE(d.Q_BO->Locate("ID_BOLETIM_OCORRENCIA_DEV", rtl::Variant(65002)));

    // The note refuses the new total: the report stays on the note.
    data::TField* total = d.MainTable->FieldByName("TOTAL_PRODUTOS");
    total->OnValidate = [](data::TField&) {
      throw rtl::Exception("Valor fora do permitido.");
    };
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir o registro selecionado?");
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk,
                    "Problemas ao excluir o B.O.! Valor fora do permitido.");
    vcl::UserClick(d.SpeedButton9);
    EXPECT_EQ(Vinculo(65002), vinculado);
    EXPECT_EQ(d.Q_BO->RecordCount(), 2);
    EXPECT_DOUBLE_EQ(Valor(d, "TOTAL_PRODUTOS"), 224.70);

    total->OnValidate = nullptr;
    ASSERT_TRUE(d.Q_BO->Locate("ID_BOLETIM_OCORRENCIA_DEV", rtl::Variant(65002)));
    dialogos.Expect(DialogKind::MessageDlg, vcl::mrYes, "Deseja excluir o registro selecionado?");
    vcl::UserClick(d.SpeedButton9);
    EXPECT_EQ(Vinculo(65002), "0/0");
    EXPECT_EQ(d.Q_BO->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(Valor(d, "TOTAL_PRODUTOS"), 148.20);
    EXPECT_DOUBLE_EQ(Valor(d, "VALOR_TOTAL"), 148.20);
  });
  EXPECT_EQ(dialogos.Pending(), 0);
}

}  // namespace

// Saving an item of a note that returns the goods of an occurrence report, as the clerk saves
// it in the item window: the item must be a product of the note's report, the report's return
// motive decides whether the boxes may be left at zero, and a category that asks for boxes only
// on goods shipped by load asks for them only when a returned order item went by load.
namespace {

// The demo's purchase of packaging (material 5001).
constexpr std::int64_t kNotaItemBoletim = 45101;
constexpr std::int64_t kProdutoItemBoletim = 65201;       // the returned product of material 5001
constexpr std::int64_t kOutroItemBoletim = 65202;         // a product of another material
constexpr std::int64_t kMotivoQuebraItemBoletim = 65201;  // a motive of weight loss
constexpr std::int64_t kMotivoAvariaItemBoletim = 65202;  // a motive that is no weight loss
constexpr const char* kMsgCaixasQuebra =
    "Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o Motivo da "
    "Devolução informado neste Item do B.O. não estiver configurado como Quebra de Peso! ";
constexpr const char* kMsgForaDoBoletim =
    "O Material deverá pertencer ao Boletim de Ocorrência selecionado! ";

class GravacaoItemBoletimTest : public NotasEntradaTest {
 protected:
  GravacaoItemBoletimTest() {
    RegistraJanelaItemEntradaNovo();
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
        " CODIGO_MATERIAL) VALUES (:P, '65201', 'EMBALAGEM A VÁCUO 30X40', 'UN', 5001)",
        {{"P", kProdutoItemBoletim}});
    Exec(
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, UNIDADE,"
        " CODIGO_MATERIAL) VALUES (:P, '65202', 'BANDEJA ISOPOR 22X15', 'UN', 5003)",
        {{"P", kOutroItemBoletim}});
    for (auto [motivo, descricao, quebra] :
         {std::tuple{kMotivoQuebraItemBoletim, "QUEBRA DE PESO NO TRANSPORTE", 1},
          std::tuple{kMotivoAvariaItemBoletim, "EMBALAGEM AVARIADA", 0}})
      Exec(
          "INSERT INTO ZELTA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA,"
          " DESCRICAO, QUEBRA_PESO) VALUES (:M, :D, :Q)",
          {{"M", motivo}, {"D", std::string(descricao)}, {"Q", quebra}});
  }
  ~GravacaoItemBoletimTest() override {
    RegistraJanelaItemEntrada(nullptr);
    if (F_Nota_Entrada_Detalhe_Item_RegrasImposto) {
      F_Nota_Entrada_Detalhe_Item_RegrasImposto->Free();
      F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;
    }
  }
  // The note's category returns occurrence reports and asks for boxes (on every item, or only
  // on goods shipped by load).
  void Categoria(int soPorCarga) {
    Exec(
        "UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1,"
        " UTILIZA_QUANTIDADE_CAIXA = 1, INFORMAR_QTDE_AUX_MOV_ESTOQUE = :A"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
        {{"A", soPorCarga}, {"C", hostdb::kCategoriaCompraDemo}});
  }
  // The client's return of one order item linked to the note: its product, motive and how the
  // order shipped it.
  void Boletim(std::int64_t produto, std::int64_t motivo, const char* embarque) {
    Exec(
        "DELETE FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM WHERE ID_BOLETIM_OCORRENCIA_DEV = "
        "65201");
    Exec("DELETE FROM ZELTA_VEN.BOLETIM_OCORRENCIA_DEV WHERE ID_BOLETIM_OCORRENCIA_DEV = 65201");
    Exec("DELETE FROM ZELTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 65201");
    Exec("DELETE FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 65201");
    Exec(
        "INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO,"
        " DATA_EMISSAO, CODIGO_CLIENTE) VALUES (65201, 1, 65201, :D, :C)",
        {{"D", Hoje() - 20}, {"C", hostdb::kClienteEntradaDemo}});
    Exec(
        "INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, MODO_EMBARQUE) VALUES (65201, 65201, :P, 10, :M)",
        {{"P", produto}, {"M", std::string(embarque)}});
    Exec(
        "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV,"
        " SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, OPERACAO, DATA, CODIGO_CLIENTE, GERA_RECEPCAO_FISICA,"
        " NOTA_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MOTIVO_DEVOLUCAO_VENDA)"
        " VALUES (65201, 65201, 1, 'D', :D, :C, 1, 1, :N, :M)",
        {{"D", Hoje() - 3},
         {"C", hostdb::kClienteEntradaDemo},
         {"N", Chave(kNotaItemBoletim)},
         {"M", motivo}});
    Exec(
        "INSERT INTO ZELTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM,"
        " ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE)"
        " VALUES (65201, 65201, 65201, :P, 10)",
        {{"P", produto}});
  }
  // "Modificar" on the note's item; `f` plays the clerk in the item window, which is then left
  // with "&Sair" without saving unless `f` closed it.
  void NoItem(const std::function<void(TF_Nota_Entrada_Detalhe_Item_Novo&)>& f) {
    if (!lista) Abre();
    vcl::UserClick(lista->btnLocaliza);
    NoDetalhe(kNotaItemBoletim, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      dialogos.Modal("F_Nota_Entrada_Detalhe_Item_Novo", [&](vcl::TForm& form) {
        auto& j = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo&>(form);
        f(j);
        if (j.ModalResult() != vcl::mrNone) return;
        if (j.B_Grava->Enabled() && j.ItemAlterado())
          dialogos.Expect(DialogKind::MessageDlg, vcl::mrNo,
                          "Dados alterados. Deseja gravar o registro?");
        vcl::UserClick(j.B_Sair);
      });
      vcl::UserClick(d.b_modifica_item);
    });
  }
  // Typed over what the field holds; the clerk stays in it (the next fields, the report's
  // amounts, would warn that they are locked).
  static void Digita(vcl::TWinControl* campo, const std::string& texto) {
    vcl::UserKey(campo, 'A', vcl::ssCtrl);
    vcl::UserTypeChars(campo, texto);
  }
  std::string Caixas() {
    return Texto(
        "SELECT NVL(QUANTIDADE_CAIXA, 0) FROM ZELTA_MAT.ITEM_ENTRADA"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"N", Chave(kNotaItemBoletim)}});
  }
};

// The boxes typed as 0 and "Grava": what the report and the category make of it.
TEST_F(GravacaoItemBoletimTest, TheReportsMotiveAndShippingDecideWhetherZeroBoxesAreSaved) {
  struct Caso {
    const char* nome;
    int soPorCarga;
    std::int64_t produto, motivo;
    const char* embarque;
    const char* mensagem;  // null: saved
  } const casos[] = {
      {"motivo de quebra de peso", 0, kProdutoItemBoletim, kMotivoQuebraItemBoletim, "C", nullptr},
      {"motivo sem quebra de peso", 0, kProdutoItemBoletim, kMotivoAvariaItemBoletim, "C",
       kMsgCaixasQuebra},
      {"material fora do boletim", 0, kOutroItemBoletim, kMotivoQuebraItemBoletim, "C",
       kMsgForaDoBoletim},
      {"só por carga, item embarcado por carga", 1, kProdutoItemBoletim, kMotivoAvariaItemBoletim,
       "L", kMsgCaixasQuebra},
      {"só por carga, item embarcado de outro modo", 1, kProdutoItemBoletim,
       kMotivoAvariaItemBoletim, "C", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Categoria(c.soPorCarga);
    Boletim(c.produto, c.motivo, c.embarque);
    Exec(
        "UPDATE ZELTA_MAT.ITEM_ENTRADA SET QUANTIDADE_CAIXA = 3 WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
        {{"N", Chave(kNotaItemBoletim)}});
    NoItem([&](TF_Nota_Entrada_Detalhe_Item_Novo& j) {
      // Boxes asked only on goods shipped by load: without such goods the window asks none.
      const bool pedeCaixas = c.soPorCarga == 0 || std::string(c.embarque) == "L";
      ASSERT_EQ(j.DBEdit19->Visible(), pedeCaixas);
      if (pedeCaixas) Digita(j.DBEdit19, "0");
      if (c.mensagem) dialogos.Expect(DialogKind::MessageDlg, vcl::mrOk, c.mensagem);
      vcl::UserClick(j.B_Grava);
      EXPECT_EQ(dialogos.Pending(), 0);
      EXPECT_EQ(j.ModalResult() == vcl::mrNone, c.mensagem != nullptr);
      if (c.mensagem && c.mensagem == kMsgCaixasQuebra) {
        EXPECT_EQ(j.ActiveControl(), j.DBEdit19)
            << (j.ActiveControl() ? j.ActiveControl()->Name() : "");
        testsupport::Screenshot(j, "item_entrada_caixas_boletim");
      }
    });
    EXPECT_EQ(Caixas(), c.mensagem ? "3" : "0");
  }
  EXPECT_EQ(dialogos.Pending(), 0);
}

}  // namespace
