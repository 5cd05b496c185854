// The window's services: the CT-e parameters a booking learns, the divergence report, the
// printable document of the NF-e and the viewer of the item's entry-tax rules.
#include <algorithm>
#include <memory>
#include <vector>

#include "frame/DataModuleLibrary.h"
#include "frame/reports/U_Preview.h"
#include "frame/routines/U_ZELTA.h"
#include "frame/routines/U_ZELTA_Arquivos.h"
#include "frame/Modulo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "inbound/import/CamposImportacaoXml.h"
#include "inbound/import/ServicosImportacaoXml.h"
#include "inbound/import/LeituraImportacaoXml.h"
#include "inbound/import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/print/DataSetPipeline.h"
#include "platform/rtl/SysUtils.h"

using TJanela = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using importacaoxml::Num;
using importacaoxml::Txt;

void TJanela::LigaServicos() {
  Q_parametros_cte = vcl::Own<data::TQuery>(this, "Q_parametros_cte", "TQuery", &Database1());
  Q_parametros_cte->SetSQLText(importacaoxml::kSqlParametrosCte);
  Q_Divergencia = vcl::Own<data::TQuery>(this, "Q_Divergencia", "TQuery", &Database1());
  Q_Divergencia->SetSQLText(importacaoxml::kSqlDivergencia);
  btnPreview->OnClick = [this](vcl::TObject* s) { btnPreviewClick(s); };
  btnVisualizaRegrasImpostos->OnClick = [this](vcl::TObject* s) {
    btnVisualizaRegrasImpostosClick(s);
  };
}

void TJanela::gravaParametrosCte() {
  if (!Q_InsereItemNota) return;
  if (Geracao() == importacaoxml::TGeracao::Segunda) {
    // A CT-e of several components: each description not known yet learns the item its rows
    // were booked in (the rows of one item share its material, codes and rates).
    const double categoria = Num(SeqCategoriaEntrada());
    // The item's rows: its material with its codes and rates.
    static constexpr const char* kCampos[] = {
        "ProdutoPara",  "CfopPara",       "IcmsPara",    "IpiPara",     "CofinsPara",
        "AliquotaIcms", "AliquotaIcmsST", "AliquotaIPI", "AliquotaPis", "AliquotaCofins"};
    auto chave = [](data::TDataSet& d) {
      std::string k;
      for (const char* c : kCampos) k += rtl::Trim(Txt(d.FieldByName(c)->Value())) + "|";
      return k;
    };
    const std::string item = chave(*RxMemoryDataAux);
    data::TMemoryTable& t = *RxMemoryData;
    std::vector<std::string> descricoes;
    for (int i = 0; i < t.RecordCount(); ++i) {
      t.PeekRow(i);
      const bool doItem = chave(t) == item;
      const std::string d = Txt(t.FieldByName("ProdutoDescricao")->Value());
      t.EndPeek();
      if (doItem && std::find(descricoes.begin(), descricoes.end(), d) == descricoes.end())
        descricoes.push_back(d);
    }
    for (const std::string& d : descricoes)
      if (!importacaoxml::ExisteParametroCte(*Q_parametros_cte, categoria, d))
        importacaoxml::InsereParametroCte(Database1(), *Q_InsereItemNota, categoria, d);
    return;
  }
  // The newest window books a CT-e as one row: once per booking. The first window calls this
  // for each component row, each with its own description.
  if (Geracao() != importacaoxml::TGeracao::Primeira && ParametroCteNota_ != 0 &&
      ParametroCteNota_ == SequencialNotaEntrada)
    return;
  const double categoria = Num(SeqCategoriaEntrada());
  const std::string descricao = Txt(RxMemoryData->FieldByName("ProdutoDescricao")->Value());
  if (!importacaoxml::ExisteParametroCte(*Q_parametros_cte, categoria, descricao))
    importacaoxml::InsereParametroCte(Database1(), *Q_InsereItemNota, categoria, descricao);
  ParametroCteNota_ = SequencialNotaEntrada;
}

void TJanela::B_NovoClick(vcl::TObject*) {
  Q_Divergencia->Close();
  Q_Divergencia->ParamByName("Codigo_Empresa")->SetAsFloat(CodigoEmpresa);
  Q_Divergencia->ParamByName("Data_Importacao")->SetAsDateTime(rtl::DateOf(RelogioLocal()));
  Q_Divergencia->Open();
  struct TFecha {
    data::TQuery* q;
    ~TFecha() { q->Close(); }
  } fecha{Q_Divergencia};
  print::TDataSetPipeline ppDBPDivergencia(*Q_Divergencia);
  print::TReport ppRDivergencia;
  importacaoxml::MontaRelatorioDivergencia(ppRDivergencia);
  ppRDivergencia.Pipeline = &ppDBPDivergencia;
  // The header prints on every page and on both passes: the logo is read once.
  bool logoLido = false;
  ppRDivergencia.PageHeader.BeforePrint = [&logoLido](print::TReportBand& b) {
    if (!logoLido) {
      logoLido = true;
      try {
        const std::string arquivo = importacaoxml::ArquivoLogotipoPropria();
        if (print::TReportElement* logo = b.Find("ppImage1"); logo && !arquivo.empty()) {
          logo->ImageFile = arquivo;
          logo->Visible = true;
        }
      } catch (const std::exception&) {
        // Without a logo the report still prints.
      }
    }
  };
  ppRDivergencia.PageFooter.BeforePrint = [](print::TReportBand& b) {
    if (print::TReportElement* rotulo = b.Find("ppLabel2")) {
      rotulo->Text = "Usuário: " + UsuarioAtual();
      // The filled label says it all: the bare one under it would print twice over.
      if (print::TReportElement* vazio = b.Find("ppLabel1")) vazio->Visible = false;
    }
  };
  auto* preview = vcl::Create<TF_Preview>(this);
  F_Preview = preview;
  struct TLibera {
    TF_Preview* janela;
    ~TLibera() {
      if (F_Preview == janela) F_Preview = nullptr;
      janela->Free();
    }
  } libera{preview};
  preview->Execute(ppRDivergencia);
}

void TJanela::btnPreviewClick(vcl::TObject*) {
  const std::string arquivo = importacaoxml::BaixaDanfe(Database1(), CodigoEmpresa, nChaveAcesso);
  if (!AbreArquivo(arquivo))
    vcl::MessageDlg("Não foi possível abrir o DANFE baixado em " + arquivo + ".", vcl::mtWarning,
                    {vcl::mbOK});
}

void TJanela::btnVisualizaRegrasImpostosClick(vcl::TObject*) {
  if (RxMemoryData->IsEmpty()) return;
  RegrasImposto->ChamaTela(
      Num(RxMemoryData->FieldByName("id_parametro_imp_ent_ICMS")->Value()),
      Num(RxMemoryData->FieldByName("id_parametro_imp_ent_IPI")->Value()),
      Num(RxMemoryData->FieldByName("id_parametro_imp_ent_PISCOFINS")->Value()));
}
