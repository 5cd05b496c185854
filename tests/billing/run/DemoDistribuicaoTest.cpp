// The demo's distribution companies, as a clerk finds them in the billing window: each one's
// load offers "Dis&tribuir", which opens the window its company's setting names, with the
// agent's order (kits as their components) or the load's weighed batches.
#include <gtest/gtest.h>

#include <map>

#include "billing/run/GeraNotaSaida.h"
#include "billing/run/U_DistribuicaoZavarudi.h"
#include "billing/run/U_DistribuicaoZavarudiPeso.h"
#include "billing/run/U_Gera_Nota_Saida.h"
#include "billing/run/U_Gera_Nota_Saida_Produto.h"
#include "billing/run/U_Nota_Faturada.h"
#include "hostdb/Demo.h"
#include "tests/billing/FaturamentoFixture.h"
#include "tests/support/Screenshot.h"

namespace {

class DemoDistribuicao : public FaturamentoTest {
 protected:
  std::int64_t CargaDa(int empresa) {
    return Scalar("SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.ROMANEIO WHERE CODIGO_EMPRESA = :E",
                  {{"E", empresa}})
        .AsInteger();
  }
  // Product code: quantity of a distribution window's list, in code order.
  static std::string Lista(data::TQuery& q) {
    std::map<std::string, std::string> m;
    for (q.First(); !q.Eof(); q.Next())
      m[q.FieldByName("CODIGO_PRODUTO")->AsString()] =
          rtl::FloatToStr(q.FieldByName("QUANTIDADE")->AsFloat());
    std::string s;
    for (auto& [codigo, quantidade] : m) s += codigo + ":" + quantidade + " ";
    return s;
  }
};

TEST_F(DemoDistribuicao, EachCompanysLoadOpensItsDistributionWindow) {
  Abre();
  struct Caso {
    int empresa;
    const char* janela;
    std::string (*visto)(vcl::TForm&);
    const char* esperado;
  } casos[] = {
      {hostdb::kEmpresaDistribuicaoQuantidade, "F_DistribuicaoZavarudi",
       [](vcl::TForm& f) {
         auto& d = dynamic_cast<TF_DistribuicaoZavarudi&>(f);
         return d.DBText3->Caption() + " | " + Lista(*d.Q_Produto);
       },
       // Four kits of 2 picanha and 3 sausage boxes, besides the 10 picanha boxes.
       "71 - AGENTE SERRA | LIN71:12 PIC71:18 "},
      {hostdb::kEmpresaDistribuicaoPeso, "F_DistribuicaoZavarudiPeso",
       [](vcl::TForm& f) {
         auto& d = dynamic_cast<TF_DistribuicaoZavarudiPeso&>(f);
         return d.DBText3->Caption() + " | " + Lista(*d.Q_Produto);
       },
       "71 - AGENTE SERRA | LIN71:8 PIC71:6 "},
      {hostdb::kEmpresaNotaManual, "F_Gera_Nota_Saida",
       [](vcl::TForm& f) {
         auto& g = dynamic_cast<TF_Gera_Nota_Saida&>(f);
         // Two picanha boxes weigh the first two free batches; a kit, its components'.
         TLotes picanha = PesoDaLinha(Database1(), g.Carga.Romaneio, 7102, 0, 2);
         TLotes kit = PesoDaLinha(Database1(), g.Carga.Romaneio, 7101, 0, 1);
         return g.Carga.Distribuir + " | " + rtl::FloatToStr(picanha.Peso) + " / " +
                rtl::FloatToStr(kit.Peso);
       },
       "C | 36,2 / 51,2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.janela);
    Escolhe(c.empresa);
    PeriodoDoDia(0);
    const std::int64_t carga = CargaDa(c.empresa);
    ClicaCarga(carga);
    EXPECT_TRUE(janela->b_distribuir->Visible());
    std::string visto;
    dialogos.Modal(c.janela, [&](vcl::TForm& f) {
      visto = c.visto(f);
      f.SetModalResult(vcl::mrCancel);
    });
    if (c.empresa == hostdb::kEmpresaNotaManual)
      dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrYes, "Deseja Sair?");
    vcl::UserClick(janela->b_distribuir);
    EXPECT_EQ(visto, c.esperado);
  }
  EXPECT_TRUE(erros.empty()) << erros.front();
}

// Company 13's clerk builds an invoice from the load's batches: the client's trade name beside
// its code, and a line of picanha taxed by the products' ICMS group at its batches' weight.
TEST_F(DemoDistribuicao, Company13sClerkBuildsAnInvoiceFromTheBatches) {
  Abre();
  Escolhe(hostdb::kEmpresaNotaManual);
  PeriodoDoDia(0);
  const std::int64_t carga = CargaDa(hostdb::kEmpresaNotaManual);
  ClicaCarga(carga);
  const std::string fantasia = Texto(
      "SELECT C.NOME_FANTAZIA FROM ZELTA_FIN.CLIENTE C, ZELTA_VEN.PEDIDO P"
      " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND P.SEQUENCIAL_ROMANEIO = :R",
      {{"R", carga}});
  std::string nome;
  std::int64_t nota = 0;
  dialogos.Modal("F_Gera_Nota_Saida", [&](vcl::TForm& f) {
    auto& g = dynamic_cast<TF_Gera_Nota_Saida&>(f);
    nome = g.Label4->Caption();
    dialogos.Modal("F_Gera_Nota_Saida_Produto", [](vcl::TForm& p) {
      auto& d = dynamic_cast<TF_Gera_Nota_Saida_Produto&>(p);
      d.DBEdit1->UserType("PIC71");
      d.DBEdit2->UserType("2");
      vcl::UserClick(d.DBEdit3);
      vcl::UserClick(d.B_Grava);
    });
    vcl::UserClick(g.b_executa);
    nota = static_cast<std::int64_t>(g.nota_saida);
    testsupport::Screenshot(g, "DemoDistribuicao_NotaManual");
    dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrYes, "Deseja Sair?");
    vcl::UserClick(g.B_Sair);
  });
  vcl::UserClick(janela->b_distribuir);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(nome, fantasia);
  EXPECT_FALSE(nome.empty());
  // The first two picanha batches as the box scale weighed them (18,3 and 17,9).
  EXPECT_EQ(Texto("SELECT LISTAGG(QUANTIDADE || ':' || PESO || ':' || CODIGO_SITUACAO_TRIBUTARIA"
                  " || ':' || CODIGO_NATUREZA_OPERACAO, ' ') WITHIN GROUP (ORDER BY 1)"
                  " FROM ZELTA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", nota}}),
            "2:36,2:000:5101");
}

// The six linguiça boxes the load lists at 30,00 kg, sold at 50,00 the box, are invoiced at
// 30,00 kg, their boxes' 3,60 kg added for the gross only; the builder and the billed-invoice
// list it opens say the same.
TEST_F(DemoDistribuicao, Company13sInvoiceWeighsWhatTheLoadListedForItsBoxes) {
  Abre();
  Escolhe(hostdb::kEmpresaNotaManual);
  PeriodoDoDia(0);
  ClicaCarga(CargaDa(hostdb::kEmpresaNotaManual));
  auto celula = [](vcl::TDBGrid* g, const std::string& produto, const std::string& titulo) {
    for (int r = 0; r < g->RowCount(); ++r)
      if (g->CellText(r, 0) == produto)
        for (int c = 0; c < g->VisibleColumnCount(); ++c)
          if (g->VisibleColumn(c)->TitleCaption() == titulo) return g->CellText(r, c);
    return std::string("-");
  };
  std::string carregado, linha, quilos, rodape, distribuido;
  std::int64_t nota = 0;
  dialogos.Modal("F_Gera_Nota_Saida", [&](vcl::TForm& f) {
    auto& g = dynamic_cast<TF_Gera_Nota_Saida&>(f);
    carregado = celula(g.DBGrid1, "LIN71", "Peso");
    dialogos.Modal("F_Gera_Nota_Saida_Produto", [](vcl::TForm& p) {
      auto& d = dynamic_cast<TF_Gera_Nota_Saida_Produto&>(p);
      d.DBEdit1->UserType("LIN71");
      d.DBEdit2->UserType("6");
      vcl::UserClick(d.DBEdit3);
      vcl::UserReplaceText(d.DBEdit3, "50");
      vcl::UserClick(d.B_Grava);
    });
    vcl::UserClick(g.b_executa);
    nota = static_cast<std::int64_t>(g.nota_saida);
    linha = celula(g.DBGrid2, "LIN71", "Peso");
    quilos = g.LabelTotalQuilos->Caption();
    distribuido = g.LabelPesoDistribuido->Caption();
    testsupport::Screenshot(g, "DemoDistribuicao_NotaLinguica");
    dialogos.Modal("F_Nota_Faturada", [&](vcl::TForm& l) {
      auto& lista = dynamic_cast<TF_Nota_Faturada_Lista&>(l);
      rodape = lista.Label_ValorTotal->Caption() + " " + lista.Label4->Caption() + " | " +
               lista.Label_PesoTotal->Caption() + " " + lista.DBText1->Caption();
      testsupport::Screenshot(lista, "DemoDistribuicao_NotasFaturadas");
      vcl::UserClick(lista.B_Sair);
    });
    vcl::UserClick(g.b_Detalhe);
    dialogos.Expect(vcl::DialogKind::MessageBox, vcl::mrYes, "Deseja Sair?");
    vcl::UserClick(g.B_Sair);
  });
  vcl::UserClick(janela->b_distribuir);
  EXPECT_TRUE(erros.empty()) << erros.front();
  EXPECT_EQ(carregado, "30,00");
  EXPECT_EQ(linha, "30,00");
  EXPECT_EQ(quilos, "Total Quilos: 30,00");
  EXPECT_EQ(distribuido, "Peso Total Distribuído: 30,00");
  EXPECT_EQ(rodape, "Valor Total 300,00 | Peso Total 30,00");
  EXPECT_EQ(Texto("SELECT PESO_LIQUIDO || ' / ' || PESO_BRUTO || ' / ' || VALOR_TOTAL"
                  " FROM ZELTA_MAT.NOTA_SAIDA"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                  {{"N", nota}}),
            "30 / 33,6 / 300");
}

}  // namespace
