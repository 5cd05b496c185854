// Report layouts read from their text: bands and elements placed as written, data elements
// reading the pipeline they name at the row it stands on, and texts that are not layouts
// refused with the line at fault.
#include <gtest/gtest.h>

#include "platform/print/ReportLayout.h"
#include "platform/rtl/Exceptions.h"

namespace {

using print::TMemoryPipeline;

const char* kLayout = R"(object NOTA: TReport
  Title = 'Nota d''exemplo'
  PageWidth = 180
  PageHeight = 180
  Margin = 5
  DataPipeline = 'Itens'
  // the header reads the invoice's row
  object PageHeader: TReportBand
    Height = 20
    object lblTitulo: TLabel
      Caption = 'NOTA FISCAL'
      Left = 1.5
      Top = 2
      Width = 40
      Font.Bold = True
      Font.Size = 12
    end
    object dbNumero: TDBText
      DataPipeline = 'Nota'
      DataField = 'NUMERO'
      Left = 100
      Width = 30
      Alignment = Direita
    end
  end
  object Detail: TReportBand
    Height = 5
    object dbDescricao: TDBText
      DataField = 'DESCRICAO'
      Width = 80
    end
    object dbCliente: TDBText
      DataPipeline = 'Nota'
      DataField = 'CLIENTE'
      Left = 90
      Width = 60
    end
  end
  object PageFooter: TReportBand
    Height = 10
    object mmExtenso: TMemo
      DataPipeline = 'Nota'
      DataField = 'EXTENSO'
      Width = 160
      Height = 8
      Clip = True
    end
    object svPagina: TSystemVariable
      VarType = PaginaDeTotal
      Caption = 'Página '
      Left = 140
      Width = 28
    end
  end
end
)";

TEST(ReportLayoutTest, BandsAndElementsReadTheirPipelines) {
  using TLinha = TMemoryPipeline::TRow;
  TMemoryPipeline nota(std::vector<TLinha>{
      TLinha{{"NUMERO", "4711"}, {"CLIENTE", "Mercado Sol"}, {"EXTENSO", "DIEZ"}}});
  TMemoryPipeline itens(
      std::vector<TLinha>{TLinha{{"DESCRICAO", "COSTELA"}}, TLinha{{"DESCRICAO", "PICANHA"}}});
  nota.First();
  const print::TLayoutRelatorio l =
      print::LeLayoutRelatorio(kLayout, {{"Nota", &nota}, {"Itens", &itens}});
  EXPECT_EQ(l.Nome, "NOTA");
  const print::TReport& r = *l.Relatorio;
  EXPECT_EQ(r.Title, "Nota d'exemplo");
  EXPECT_DOUBLE_EQ(r.PageWidth, 180);
  EXPECT_DOUBLE_EQ(r.PageHeight, 180);
  EXPECT_EQ(r.Pipeline, &itens);

  const print::TReportDocument doc = r.Prepare();
  ASSERT_EQ(doc.Pages.size(), 1u);
  const print::TReportPage& p = doc.Pages[0];
  EXPECT_DOUBLE_EQ(p.Width, 180);
  const std::string texto = p.AllText();
  for (const char* t : {"NOTA FISCAL", "4711", "COSTELA", "PICANHA", "DIEZ", "Página 1 de 1"})
    EXPECT_NE(texto.find(t), std::string::npos) << t << " in " << texto;
  const print::TReportItem* titulo = p.Find("lblTitulo");
  ASSERT_NE(titulo, nullptr);
  EXPECT_DOUBLE_EQ(titulo->X, 5 + 1.5);
  EXPECT_DOUBLE_EQ(titulo->Y, 5 + 2);
  EXPECT_TRUE(titulo->Font.Bold);
  EXPECT_DOUBLE_EQ(titulo->Font.Size, 12);
  EXPECT_EQ(p.Find("dbNumero")->Alinhamento, print::TAlinhamento::Direita);
  // The invoice's client on each item line.
  int clientes = 0;
  for (const print::TReportItem& i : p.Items)
    clientes += i.Name == "dbCliente" && i.Text == "Mercado Sol";
  EXPECT_EQ(clientes, 2);
}

TEST(ReportLayoutTest, TextsThatAreNotLayoutsAreRefusedWithTheirLine) {
  TMemoryPipeline nota;
  const struct {
    const char* texto;
    const char* mensagem;
  } casos[] = {
      {"", "linha 1: o layout deve começar"},
      {"object A: TForm\nend\n", "linha 1: o layout deve começar"},
      {"object A: TReport\n  PageWidth = largo\nend\n", "linha 2: número inválido"},
      {"object A: TReport\n  PageWidth = 1e9\nend\n", "linha 2: número inválido"},
      {"object A: TReport\n  Cor = 3\nend\n", "linha 2: propriedade desconhecida"},
      {"object A: TReport\n  object Rodape: TReportBand\n  end\nend\n",
       "linha 2: banda desconhecida"},
      {"object A: TReport\n  object Detail: TReportBand\n    object x: TLabel\n"
       "      Caption = 'sem fim\n    end\n  end\nend\n",
       "linha 4: texto sem aspas"},
      {"object A: TReport\n  object Detail: TReportBand\n    object x: TDBText\n"
       "      DataPipeline = 'Outro'\n      DataField = 'N'\n    end\n  end\nend\n",
       "linha 3: o pipeline Outro não existe"},
      {"object A: TReport\n  object Detail: TReportBand\n    object x: TDBText\n    end\n"
       "  end\nend\n",
       "linha 3: o campo x não tem DataField"},
      {"object A: TReport\n  object Detail: TReportBand\n    object x: TDBText\n"
       "      DataField = 'N'\n    end\n  end\nend\n",
       "linha 3: o campo x não diz seu DataPipeline"},
      {"object A: TReport\n  object Detail: TReportBand\n    Height = 5\n",
       "falta o \"end\" da banda"},
      {"object A: TReport\nend\nobject B: TReport\n", "linha 3: texto após o fim"},
  };
  for (const auto& c : casos) {
    try {
      print::LeLayoutRelatorio(c.texto, {{"Nota", &nota}});
      ADD_FAILURE() << "accepted: " << c.texto;
    } catch (const rtl::Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensagem), std::string::npos)
          << e.what() << " for " << c.texto;
      EXPECT_EQ(std::string(e.what()).rfind("Layout de relatório inválido", 0), 0u);
    }
  }
}

}  // namespace
