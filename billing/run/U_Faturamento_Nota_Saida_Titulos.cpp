// "Adiciona&r Títulos" and "&Modificar Títu&los" of the invoice window: a title of the invoice
// added or altered in the receivable title detail, through a receivables list made for it.
#include "billing/run/NotaFaturada.h"
#include "billing/run/U_Faturamento_Nota_Saida.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/DataModuleLibrary.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/SysUtils.h"

using namespace vcl;

namespace {

std::int64_t Codigo(const std::string& texto) {
  try {
    return texto.empty() ? 0 : std::stoll(texto);
  } catch (const std::exception&) {
    return 0;
  }
}

// The list lives while the detail works on its title; the invoice's titles reload after.
struct TListaTitulos {
  TF_Faturamento_Nota_Saida& janela;
  TF_Titulo_Receber_Novo* lista;
  explicit TListaTitulos(TF_Faturamento_Nota_Saida& j) : janela(j) {
    RegistraTituloReceberNovoDetalhe();
    lista = Create<TF_Titulo_Receber_Novo>(&j);
    lista->avulsa = false;
  }
  ~TListaTitulos() {
    lista->Free();
    janela.Q_Titulos->Close();
    janela.Q_Titulos->Open();
  }
  TF_Titulo_Receber_Novo_Detalhe* Detalhe() const { return DetalheTituloReceberAtual(); }
};

}  // namespace

void TF_Faturamento_Nota_Saida::LigaTitulos() {
  b_adicionartitulo->SetEnabled(true);
  b_modificartitulo->SetEnabled(true);
  b_adicionartitulo->SetHint("");
  b_modificartitulo->SetHint("");
  b_adicionartitulo->OnClick = [this](TObject* s) { b_adicionartituloClick(s); };
  b_modificartitulo->OnClick = [this](TObject* s) { b_modificartituloClick(s); };
  DBGrid_Titulos->OnDblClick = [this](TObject* s) { b_modificartituloClick(s); };
}

void TF_Faturamento_Nota_Saida::b_adicionartituloClick(TObject*) {
  data::TDataSet& nota = *DS_Nota->DataSet();
  if (nota.State() == data::dsInsert) SalvaAntes();
  auto recusa = [](TEdit* campo, const char* texto) {
    MessageDlg(texto, mtWarning, {mbOK});
    if (campo->CanFocus()) campo->SetFocus();
  };
  const std::int64_t agente = Codigo(Edit2->Text());
  const std::int64_t especie = Codigo(Edit1->Text());
  if (agente == 0) return recusa(Edit2, "Agente de Vendas deve ser informado!");
  if (especie == 0) return recusa(Edit1, "Espécie de cobrança deve ser informada!");

  data::TQuery cobranca(&Database1());
  cobranca.SetSQLText(
      "SELECT E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_EMPENHO, T.CODIGO_ESPECIE"
      " FROM ZELTA_FIN.ESPECIE_COBRANCA E"
      " LEFT JOIN ZELTA_FIN.ESPECIE_TITULO T"
      "   ON T.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO"
      " WHERE E.ID_ESPECIE_COBRANCA = :ESPECIE");
  cobranca.ParamByName("ESPECIE")->SetAsInteger(especie);
  cobranca.Open();

  TListaTitulos l(*this);
  data::TQuery& q = *l.lista->Q_Titulo_Receber;
  // The rows loaded are never shown: none.
  q.ParamByName("CHAVE")->SetAsFloat(-1);
  q.Open();
  q.Insert();
  auto campo = [&q](const char* nome) { return q.FieldByName(nome); };
  campo("CODIGO_CLIENTE")->SetValue(nota.FieldByName("CODIGO_CLIENTE")->Value());
  campo("CODIGO_EMPRESA")->SetValue(nota.FieldByName("CODIGO_EMPRESA")->Value());
  campo("ORIGEM")->SetAsString("F");
  if (!cobranca.Eof()) {
    campo("SEQUENCIAL_ESPECIE_TITULO")
        ->SetValue(cobranca.FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value());
    campo("CODIGO_EMPENHO")->SetValue(cobranca.FieldByName("CODIGO_EMPENHO")->Value());
    campo("CODIGO_ESPECIE")->SetValue(cobranca.FieldByName("CODIGO_ESPECIE")->Value());
  }
  campo("CODIGO_REPRESENTANTE")->SetAsInteger(agente);
  campo("ID_ESPECIE_COBRANCA")->SetAsInteger(especie);
  campo("DATA_EMISSAO")->SetValue(nota.FieldByName("DATA_EMISSAO")->Value());
  if (RamoFrigOuSoap(ramo)) {
    campo("VALOR")->SetValue(nota.FieldByName("VALOR_TOTAL")->Value());
    const int contador = Q_Titulos->Active() ? Q_Titulos->RecordCount() + 1 : 1;
    campo("NUMERO_TITULO")
        ->SetAsString(nota.FieldByName("NOTA_SAIDA")->AsString() + "-" + std::to_string(contador));
  }
  TF_Titulo_Receber_Novo_Detalhe* d = l.Detalhe();
  if (!d) return;
  d->B_Novo->SetVisible(false);
  d->Novo1->SetVisible(false);
  d->AdrockDBRadioGroup1->SetEnabled(false);
  d->AlteraRegistro(q);
}

void TF_Faturamento_Nota_Saida::b_modificartituloClick(TObject*) {
  if (!Q_Titulos->Active() || Q_Titulos->IsEmpty()) return;
  const rtl::Variant chave = Q_Titulos->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
  const rtl::Variant empresa =
      BuscaValor("ZELTA_FIN.TITULO_RECEBER", "CODIGO_EMPRESA", "SEQUENCIAL_TITULO_RECEBER", chave);
  TListaTitulos l(*this);
  data::TQuery& q = *l.lista->Q_Titulo_Receber;
  q.ParamByName("EMPRESA")->SetAsInteger(empresa.IsNull() ? 0 : empresa.AsInteger());
  q.ParamByName("CHAVE")->SetValue(chave);
  for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(p)->SetAsString("S");
  q.Open();
  TF_Titulo_Receber_Novo_Detalhe* d = l.Detalhe();
  if (q.IsEmpty() || !d) return;
  d->B_Novo->SetVisible(false);
  d->Novo1->SetVisible(false);
  d->AlteraRegistro(q);
}
