// Occurrence reports of a client's return linked to the demo's return note 8801 as the clerk
// links and unlinks them: the first gives the note its client, date and totals, the next ones
// add to them, items in kilograms count by weight, and a failed unlinking keeps the link.
#include <algorithm>

#include "frame/search/U_PesquisaGlobal5.h"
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
