#include "edoc/manager/U_eDocSetaChaveNFSe.h"

#include "frame/forms/ControlesJanela.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(TComponent* AOwner)
    : TF_Single_Form5(AOwner), propria_(std::make_unique<data::TDatabase>()) {
  SetName("F_eDocSetaChaveNFSe");
  SetCaption("Informe Chave NFSe");
  SetBorderStyle(bsSingle);
  SetClientWidth(430);
  SetClientHeight(190);
  B_OK = NovoBotaoFerramenta(this, ToolBar1, "B_OK", "&OK", "Aplicar a chave");
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  B_OK->SetLeft(0);
  controles::Rotulo(this, this, "Informe Chave Consultada na Prefeitura", 12, 48, 240);
  edChave = controles::Campo(this, this, "edChave", 12, 66, 200);
  edChave->SetCharCase(ecUpperCase);
  controles::Rotulo(this, this, "NFSe", 270, 48, 60);
  edNFSe = controles::Campo(this, this, "edNFSe", 270, 66, 120);
  edNFSe->SetReadOnly(true);
  TLabel* explica = controles::Rotulo(
      this, this,
      "É necessário informar manualmente a chave da nota consultada na prefeitura. Porque por "
      "algum motivo a prefeitura não retornou essa chave da nota que é composta por 8 letras "
      "separadas por um hifen, por exemplo: ABCD-XYZW",
      12, 100, 406);
  explica->SetHeight(80);
  explica->SetWordWrap(true);
  Database1 = propria_.get();
}

void TF_eDocSetaChaveNFSe::B_OKClick(TObject*) {
  const std::string chave = rtl::Trim(edChave->Text());
  const std::string numero = rtl::Trim(edNFSe->Text());
  if (rtl::Length(chave) < 8 || numero.empty()) {
    MessageDlg("Informe a chave!", mtWarning, {mbOK});
    rtl::Abort();
  }
  if (Database1 == propria_.get() && !Database1->Connected()) {
    const rtl::Variant endereco = LeConfiguracao("EDOC_BANCO_NFSE");
    if (endereco.IsNull() || rtl::Trim(endereco.AsString()).empty())
      throw rtl::Exception(
          "O banco de dados do Manager eDoc (EdocNFSe) não está configurado. Informe seu "
          "endereço na configuração EDOC_BANCO_NFSE.");
    Database1->Params().SetValue("DATABASE NAME", rtl::Trim(endereco.AsString()));
    Database1->Open();
  }
  const rtl::TDateTime hoje = rtl::Date();
  data::TQuery q(Database1);
  q.SetSQLText(
      "UPDATE TspdNFSe SET nprotocolo = :PROTOCOLO, dtautorizacao = :DATA, nnota = :NUMERO,\n"
      "       codverificacao = :VERIFICACAO, situacao = :SITUACAO\n"
      " WHERE nrps = :RPS AND situacao = :REJEITADA");
  q.ParamByName("PROTOCOLO")
      ->SetAsString(chave + "_" + rtl::FormatDateTime("dd/mm/yyyy", hoje) + " 00:00:00_1_2705101");
  q.ParamByName("DATA")->SetAsDateTime(hoje);
  q.ParamByName("NUMERO")->SetAsString(numero);
  q.ParamByName("VERIFICACAO")->SetAsString("");
  q.ParamByName("SITUACAO")->SetAsString("ENVIADA");
  q.ParamByName("RPS")->SetAsString(numero);
  q.ParamByName("REJEITADA")->SetAsString("REJEITADA");
  q.ExecSQL();
  // An update that matched nothing applied no key.
  if (q.RowsAffected() == 0) {
    MessageDlg("Nenhum RPS rejeitado com o número " + numero +
                   " foi encontrado no Manager eDoc. A chave não foi aplicada.",
               mtWarning, {mbOK});
    rtl::Abort();
  }
  MessageDlg("Ok, chave aplicada!", mtInformation, {mbOK});
  SetModalResult(mrOk);
}
