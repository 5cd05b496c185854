// The receivable step of the returns wizard, apart from the wizard's searches: the
// receivables list and the shared search dialog each declare the search's case option.
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "returns/U_DevolucaoMercadoriaAssistente.h"

using namespace vcl;

void TF_DevolucaoMercadoriaAssistente::SpeedButton20Click(TObject*) {
  auto* lista = Create<TF_Titulo_Receber_Novo>(this);
  struct Libera {
    TF_DevolucaoMercadoriaAssistente* a;
    TF_Titulo_Receber_Novo* f;
    ~Libera() {
      a->titulo_devolucao = false;
      if (auto* d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe*>(F_Titulo_Receber_Novo_Detalhe))
        d->titulo_devolucao = false;
      f->Free();
    }
  } libera{this, lista};
  lista->Q_Empresa->Close();
  lista->Q_Empresa->Open();
  lista->Q_Titulo_Receber->Close();
  lista->Q_Titulo_Receber->ParamByName("empresa")->SetValue(
      lista->Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value());
  lista->Q_Titulo_Receber->ParamByName("Chave")->SetAsFloat(0);
  for (const char* p : {"aberto", "liquidado", "vencido"})
    lista->Q_Titulo_Receber->ParamByName(p)->SetAsString("S");
  lista->Q_Titulo_Receber->Open();
  titulo_devolucao = true;
  if (auto* d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe*>(F_Titulo_Receber_Novo_Detalhe))
    d->titulo_devolucao = true;
  lista->B_NovoClick(lista->B_Novo);
  SpeedButton18->SetEnabled(true);
}
