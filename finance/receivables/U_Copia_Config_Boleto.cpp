#include "finance/receivables/U_Copia_Config_Boleto.h"

#include "finance/receivables/RegrasBanco.h"
#include "frame/forms/ControlesJanela.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {
std::string Numero(double v) {
  return rtl::FormatFloat("0", v);
}
}  // namespace

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(TComponent* AOwner) : TFilter(AOwner) {
  SetName("F_Copia_Config_Boleto");
  SetCaption("Copiar Configuração do Boleto de um Banco para Outro");
  SetClientWidth(560);
  SetClientHeight(170);
  SetPosition(poScreenCenter);
  using controles::Rotulo;
  Rotulo(this, this, "Banco Origem", 12, 60);
  lbBancoOrigem = Rotulo(this, this, "lbBancoOrigem", "", 130, 60, 420);
  Rotulo(this, this, "Tipo de CodBar", 12, 88);
  lbTipoOrigem = Rotulo(this, this, "lbTipoOrigem", "", 130, 88, 420);
  Rotulo(this, this, "Banco Destino", 12, 120);
  edBancoDestino = controles::Campo(this, this, "edBancoDestino", 130, 117, 70);
  b_banco = controles::Pesquisa(this, this, "b_banco", 204, 117);
  lbBancoDestino = Rotulo(this, this, "lbBancoDestino", "", 234, 120, 316);
  OnShow = [this](TObject* s) { FormShow(s); };
  edBancoDestino->OnExit = [this](TObject* s) { edBancoDestinoExit(s); };
  edBancoDestino->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && b_banco->Enabled()) b_banco->Click();
  };
  b_banco->OnClick = [this](TObject* s) { b_bancoClick(s); };
}

void TF_Copia_Config_Boleto::FormShow(TObject*) {
  const rtl::Variant nome = BuscaValor("ZELTA_FIN.BANCO", "NOME", "CODIGO_BANCO",
                                       rtl::Variant(Numero(codigoBancoOrigem)));
  lbBancoOrigem->SetCaption(Numero(codigoBancoOrigem) + " - " + nome.AsString());
  const rtl::Variant descricao = BuscaValor("ZELTA_FIN.TIPO_CODBAR", "DESCRICAO", "ID_TIPO_CODBAR",
                                            rtl::Variant(Numero(idTipoCodBarOrigem)));
  lbTipoOrigem->SetCaption(Numero(idTipoCodBarOrigem) + " - " + descricao.AsString());
  edBancoDestino->Clear();
  lbBancoDestino->SetCaption("");
  if (edBancoDestino->CanFocus()) edBancoDestino->SetFocus();
}

void TF_Copia_Config_Boleto::edBancoDestinoExit(TObject*) {
  const double codigo = rtl::StrToFloatDef(rtl::Trim(edBancoDestino->Text()), 0);
  if (codigo == 0) {
    lbBancoDestino->SetCaption("");
    return;
  }
  lbBancoDestino->SetCaption(
      BuscaValor("ZELTA_FIN.BANCO", "NOME", "CODIGO_BANCO", rtl::Variant(Numero(codigo)))
          .AsString());
}

void TF_Copia_Config_Boleto::b_bancoClick(TObject*) {
  auto* p = Create<TF_PesquisaGlobal>(this);
  p->Query->SetSQLText(
      "SELECT /*PRG #3564*/ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ZELTA_FIN.BANCO"
      " WHERE UPPER(NOME) LIKE :WordSearch ORDER BY NOME");
  p->ResultField = 2;
  p->WordSearch = true;
  const rtl::Variant v = p->Open();
  p->Free();
  if (v.IsNull()) return;
  edBancoDestino->SetText(v.AsString());
  edBancoDestinoExit(edBancoDestino);
}

void TF_Copia_Config_Boleto::B_OKClick(TObject*) {
  SetModalResult(mrOk);
  const std::string digitado = rtl::Trim(edBancoDestino->Text());
  const double destino = rtl::StrToFloatDef(digitado, 0);
  if (destino == 0 ||
      BuscaValor("ZELTA_FIN.BANCO", "CODIGO_BANCO", "CODIGO_BANCO", rtl::Variant(Numero(destino)))
          .IsNull()) {
    Application->MessageBox("Banco Destino informado (" + digitado + ") não encontrado !\n" +
                                "Informe um Banco válido!",
                            ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    return;
  }
  try {
    CopiaTipoCodBar(rtl::Variant(idTipoCodBarOrigem), rtl::Variant(destino));
  } catch (const rtl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    MessageDlg(std::string("Problemas ao Copiar Tipo. Processo Cancelado!\n\n") + e.what(),
               mtWarning, {mbOK});
  }
}
