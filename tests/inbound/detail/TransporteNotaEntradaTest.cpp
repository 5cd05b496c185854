// The page "Transporte" of the demo's CT-e note driven as a clerk: the carrier's code clears or
// brings its name, plate and state and refuses an inactive one; the modality shows the plate
// fields when it uses a plate; the freight-modality list of XML version 3.10.
#include <string>

#include "hostdb/demo/inbound/DemoTitulosNotaEntrada.h"
#include "tests/inbound/NotasEntradaFixture.h"

namespace {

class TransporteNotaEntradaTest : public NotasEntradaTest {
 public:
  static std::string Campo(TF_Nota_Entrada_Detalhe_Novo& d, const char* c) {
    const rtl::Variant v = d.MainTable->FieldByName(c)->Value();
    return v.IsNull() ? "<null>" : v.AsString();
  }
  // The demo's open CT-e note of the freight category, on its transport page.
  void NovaNotaFrete(const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& f) {
    // A category that gives its CT-e notes a transport modality leaves the page to the clerk.
    Exec("UPDATE ZELTA_MAT.CATEGORIA_NOTA_ENTRADA SET ID_MODALIDADE_TRANSPORTE = :M"
         " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
         {{"M", hostdb::kModalidadeRodoviariaDemo}, {"C", hostdb::kCategoriaFreteDemo}});
    Abre();
    NoDetalhe(3301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
      ASSERT_TRUE(d.tbsTransporte->TabVisible());
      if (d.PageControl2->ActivePage() != d.tbsTransporte) {
        ASSERT_TRUE(d.PageControl2->UserSelectTab(d.tbsTransporte));
      }
      d.MainTable->Edit();
      f(d);
    });
    EXPECT_EQ(dialogos.Pending(), 0);
  }
};

TEST_F(TransporteNotaEntradaTest, TheCarrierBringsItsPlateAndAnInactiveOneIsRefused) {
  Exec("UPDATE ZELTA_VEN.TRANSPORTADORA SET PLACA_VEICULO = 'IAB1C23', UF_PLACA = 'SC'"
       " WHERE SEQUENCIAL_TRANSPORTADORA = :T",
       {{"T", hostdb::kTransportadoraPlanoDemo}});
  const std::string transportadora = std::to_string(hostdb::kTransportadoraPlanoDemo);
  NovaNotaFrete([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Digita(d.DBEditPlaca, "XYZ9A87");
    Digita(d.DBEditUFPlaca, "RS");
    Digita(d.DBEdit13, transportadora);
    EXPECT_EQ(Campo(d, "PLACA_VEICULO"), "IAB1C23");
    EXPECT_EQ(Campo(d, "UF_PLACA"), "SC");
    EXPECT_NE(Campo(d, "RAZAO_SOCIAL"), "<null>");
    // Code 0: no carrier, and no entity to ask about.
    Digita(d.DBEdit13, "0");
    EXPECT_EQ(Campo(d, "RAZAO_SOCIAL"), "<null>");
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Tranportadora não encontrada ou não cadastrada!");
    Digita(d.DBEdit13, "863999");
    EXPECT_TRUE(d.DBEdit13->Focused());
  });
  Exec("UPDATE ZELTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE"
       " FROM ZELTA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :T)",
       {{"T", hostdb::kTransportadoraPlanoDemo}});
  NovaNotaFrete([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Atenção! Essa Transportadora encontra-se inativada no Sistema.");
    Digita(d.DBEdit13, transportadora);
    EXPECT_TRUE(d.DBEdit13->Focused());
  });
}

TEST_F(TransporteNotaEntradaTest, TheModalityShowsThePlateOnlyWhenItUsesOne) {
  Exec("INSERT INTO ZELTA_MAT.MODALIDADE_TRANSPORTE (ID_MODALIDADE_TRANSPORTE,"
       " CODIGO_MODALIDADE_TRANSPORTE, DESCRICAO, UTILIZA_PLACA)"
       " VALUES (863701, '02', 'AQUAVIÁRIO', 0)");
  NovaNotaFrete([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    Digita(d.DBEdit17, "01");
    EXPECT_TRUE(d.DBEditPlaca->Visible());
    Digita(d.DBEdit17, "02");
    EXPECT_EQ(Campo(d, "DESCRICAO_MODALIDADE_TRANSP"), "AQUAVIÁRIO");
    EXPECT_FALSE(d.DBEditPlaca->Visible());
    EXPECT_FALSE(d.DBEditUFPlaca->Visible());
    Digita(d.DBEdit17, "");
    EXPECT_EQ(Campo(d, "ID_MODALIDADE_TRANSPORTE"), "<null>");
    EXPECT_EQ(Campo(d, "UTILIZA_PLACA"), "0");
    EXPECT_FALSE(d.DBEditPlaca->Visible()) << "emptying the code does not bring them back";
    dialogos.Expect(vcl::DialogKind::MessageDlg, vcl::mrOk,
                    "Modalidade de Transporte não encontrada!");
    Digita(d.DBEdit17, "77");
  });
}

TEST_F(TransporteNotaEntradaTest, XmlVersion310OffersTheSixModalities) {
  NovaNotaFrete([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    std::string codigos;
    data::TQuery& m = *d.Q_ModalidadeFrete;
    for (m.First(); !m.Eof(); m.Next()) codigos += m.FieldByName("CODIGO")->AsString() + " ";
    EXPECT_EQ(codigos, "C F 2 3 4 9 ");
    m.First();
    EXPECT_EQ(m.FieldByName("DESCRICAO")->AsString().substr(0, 4), "0 - ");
  });
}

}  // namespace
