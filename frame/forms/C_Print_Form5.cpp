#include "frame/forms/C_Print_Form5.h"

#include <algorithm>
#include <filesystem>

#include "frame/reports/U_Preview.h"
#include "frame/reports/U_RelatorioExportar.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "platform/print/Planilha.h"
#include "platform/print/ReportRender.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf.h"

using namespace vcl;

TF_Print_Form5::TF_Print_Form5(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Print_Form5");
  SetKeyPreview(true);
  TFaixaFerramentas f = MontaFaixaFerramentas(this);
  SetCaption("Relatorio");
  Panel_ToolBar = f.Panel_ToolBar;
  Panel_TopToolBar = f.Panel_TopToolBar;
  ToolBar1 = f.ToolBar1;
  Bevel_Panel = f.Bevel_Panel;
  B_Visualiza = NovoBotaoFerramenta(this, ToolBar1, "B_Visualiza", "&Visualiza",
                                    "Exibir o relatório em vídeo");
  B_Imprime = NovoBotaoFerramenta(this, ToolBar1, "B_Imprime", "&Imprime", "Imprimir o relatório");
  B_Exportar = NovoBotaoFerramenta(this, ToolBar1, "B_Exportar", "E&xportar", "Exportar");
  B_Exportar->SetVisible(false);
  B_Envia = NovoBotaoFerramenta(this, ToolBar1, "B_Envia", "&Envia", "Enviar E-mail");
  B_Envia->SetVisible(false);
  B_Sair = NovoBotaoFerramenta(this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela");
  B_Sair->OnClick = [this](TObject* Sender) { B_SairClick(Sender); };
  PrintDialog1 = new TPrintDialog(this);
  PrintDialog1->SetName("PrintDialog1");
  siLang = new TsiLang(this);
  siLang->SetName("siLang_F_Print_Form5");
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnKeyPress = [this](TObject* Sender, char16_t& Key) { FormKeyPress(Sender, Key); };
}

void TF_Print_Form5::FormCreate(TObject*) {
  Application->ProcessMessages();
  GuardaBotao(this, B_Visualiza, EventoVisualizaFilho, BotaoClicado);
  GuardaBotao(this, B_Imprime, EventoImprimeFilho, BotaoClicado);
  BotaoClicado = false;
}

void TF_Print_Form5::FormShow(TObject*) {}

void TF_Print_Form5::FormKeyPress(TObject*, char16_t& Key) {
  TeclaEnterAvanca(this, Key, enGradeAvancaColuna | enMemoMantem);
}

void TF_Print_Form5::B_VisualizaClick(TObject*) {}
void TF_Print_Form5::B_ImprimeClick(TObject*) {}

void TF_Print_Form5::B_SairClick(TObject*) {
  Close();
}

TF_Print_Form5* F_Print_Form5 = nullptr;

namespace {

bool ArquivoExiste(const std::string& caminho) {
  std::error_code erro;
  return std::filesystem::exists(caminho, erro);
}

// The overwrite question of the exports; false when the clerk keeps the file.
bool PodeSobrescrever(const std::string& caminho) {
  if (!ArquivoExiste(caminho)) return true;
  return MessageDlg("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?",
                    mtWarning, mbYesNo) == mrYes;
}

}  // namespace

void AbrePlanilhaEscritorio(const std::string& caminho) {
  if (AbreArquivo(caminho)) return;
  Application->MessageBox(
      "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum destes "
      "softwares estão instalado!",
      ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
}

void TF_Print_Form5::Preview(TObject*, print::TReport& Report) {
  VisualizaRelatorio(Report);
}

void TF_Print_Form5::exportar_relatorio(data::TQuery* Q_Registro, print::TReport* relatorio,
                                        int NumeroTotalColunas) {
  Application->CreateForm(F_RelatorioExportar);
  TF_RelatorioExportar* janela = F_RelatorioExportar;
  try {
    janela->Q_Registro = Q_Registro;
    janela->ppRelatorio = relatorio;
    janela->NumeroTotalColunas = NumeroTotalColunas;
    janela->ShowModal();
  } catch (...) {
    if (F_RelatorioExportar == janela) F_RelatorioExportar = nullptr;
    janela->Free();
    throw;
  }
  if (F_RelatorioExportar == janela) F_RelatorioExportar = nullptr;
  janela->Free();
}

void TF_Print_Form5::exportar_excel2(data::TQuery& Q_Registro, const std::string& caminho) {
  try {
    {
      print::TPlanilha planilha(caminho);
      planilha.NovaAba("Relatório");
      for (int c = 0; c < Q_Registro.FieldCount(); ++c)
        planilha.Escreve(0, c, Q_Registro.Fields()[c]->DisplayLabel());
      int linha = 1;
      for (Q_Registro.First(); !Q_Registro.Eof(); Q_Registro.Next(), ++linha) {
        for (int c = 0; c < Q_Registro.FieldCount(); ++c) {
          data::TField* f = Q_Registro.Fields()[c];
          rtl::Variant valor;
          if (f->IsNull())
            valor = rtl::Variant();
          else if (data::IsFloatType(f->DataType()))
            valor = f->AsFloat();
          else if (data::IsIntegerType(f->DataType()))
            valor = f->AsInteger();
          else if (data::IsDateType(f->DataType()))
            valor = f->AsDateTime();
          else
            valor = f->DisplayText();
          planilha.Escreve(linha, c, valor);
        }
      }
      planilha.NovaAba("Planilha2");
      planilha.Fecha();
    }
    if (Application->MessageBox("Exportação concluída! \r\nDeseja visualizar a planilha?",
                                ".:: Processo Concluído ::.", MB_YESNO | MB_ICONQUESTION) == IDYES)
      AbrePlanilhaEscritorio(caminho);
  } catch (const std::exception&) {
    MessageDlg(
        "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou "
        "OpenOffice.",
        mtInformation, {mbOK});
  }
}

void TF_Print_Form5::exportar_pdf(print::TReport& relatorio, const std::string& caminho) {
  if (!PodeSobrescrever(caminho)) return;
  print::SalvaPdf(relatorio.Prepare(), caminho);
  MessageDlg("Relatório exportado com sucesso", mtInformation, {mbOK});
}

void TF_Print_Form5::exportar_excel(data::TQuery& Q_Registro, const std::string& caminho,
                                    int NumeroTotalColunas) {
  if (!PodeSobrescrever(caminho)) return;
  const int colunas = NumeroTotalColunas == 0
                          ? Q_Registro.FieldCount()
                          : std::min(NumeroTotalColunas, Q_Registro.FieldCount());
  {
    TWaitCursor cursor(crSQLWait);
    print::TPlanilha planilha(caminho);
    planilha.NovaAba("Planilha1");
    std::vector<double> larguras(static_cast<size_t>(colunas), 8.43);
    auto alarga = [&](int c, const std::string& texto, double folga) {
      const double tamanho = static_cast<double>(rtl::Utf8ToUtf16(texto).size());
      double& largura = larguras[static_cast<size_t>(c)];
      if (tamanho > largura) {
        largura = tamanho + folga;
        planilha.LarguraColuna(c, largura);
      }
    };
    for (int c = 0; c < colunas; ++c) {
      const std::string titulo = Q_Registro.Fields()[c]->DisplayLabel();
      planilha.Escreve(0, c, titulo);
      alarga(c, titulo, 3);
    }
    int linha = 1;
    for (Q_Registro.First(); !Q_Registro.Eof(); Q_Registro.Next(), ++linha) {
      for (int c = 0; c < colunas; ++c) {
        data::TField* f = Q_Registro.Fields()[c];
        if (f->IsNull()) continue;
        const std::string texto = f->AsString();
        rtl::Variant valor = texto;
        if (data::IsFloatType(f->DataType()) || data::IsIntegerType(f->DataType())) {
          valor = f->AsFloat();
        } else {
          try {
            valor = rtl::StrToFloat(texto);
          } catch (const rtl::EConvertError&) {
            try {
              valor = rtl::StrToDateTime(texto);
            } catch (const rtl::EConvertError&) {
            }
          }
        }
        planilha.Escreve(linha, c, valor);
        alarga(c, texto, 10);
      }
    }
    planilha.Fecha();
  }
  MessageDlg("Relatório exportado com sucesso", mtInformation, {mbOK});
}
