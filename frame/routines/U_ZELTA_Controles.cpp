#include "frame/routines/U_ZELTA_Controles.h"

#include <initializer_list>
#include <string_view>

#include "frame/routines/Rotinas.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/cxEditors.h"

using vcl::TControl;
using vcl::TWinControl;

namespace {

bool EhDe(const TControl* c, std::initializer_list<std::string_view> classes) {
  for (std::string_view n : classes)
    if (c->InheritsFrom(n)) return true;
  return false;
}

bool ClasseExata(const TControl* c, std::initializer_list<std::string_view> classes) {
  const std::string nome = c->ClassName();
  for (std::string_view n : classes)
    if (nome == n) return true;
  return false;
}

// Read-only switch of whichever entry control this is.
void PoeSomenteLeitura(TControl* c, bool somenteLeitura) {
  if (auto* e = dynamic_cast<vcl::TCustomEdit*>(c))
    e->SetReadOnly(somenteLeitura);
  else if (auto* d = dynamic_cast<vcl::TDBDateEdit*>(c))
    d->SetReadOnly(somenteLeitura);
  else if (auto* x = dynamic_cast<vcl::TcxDateEdit*>(c))
    x->SetReadOnly(somenteLeitura);
  else if (auto* l = dynamic_cast<vcl::TDBLookupComboBox*>(c))
    l->SetReadOnly(somenteLeitura);
  else if (auto* b = dynamic_cast<vcl::TDBComboBox*>(c))
    b->SetReadOnly(somenteLeitura);
  else if (auto* r = dynamic_cast<vcl::TDBRadioGroup*>(c))
    r->SetReadOnly(somenteLeitura);
}

bool EdicaoTexto(const TControl* c) {
  return EhDe(c, {"TEdit", "TDBEdit"});
}

// Controls switched on and off as a whole (the plain and data-aware edits are
// made read-only instead).
bool Habilitavel(const TControl* c, bool comSpinEdit) {
  if (EhDe(c, {"TCustomEdit", "TButton", "TSpeedButton", "TCustomRadioGroup", "TCheckBox",
               "TDBCheckBox", "TcxRadioGroup", "TcxDBRadioGroup", "TcxDateEdit", "TcxDBDateEdit",
               "TDBLookupComboBox", "TcxDBCurrencyEdit", "TcxGrid", "TcxDBCheckBox"}))
    return true;
  return comSpinEdit && c->InheritsFrom("TcxDBSpinEdit");
}

void Aplica(TControl* c, bool habilita, bool comSpinEdit) {
  if (EdicaoTexto(c))
    PoeSomenteLeitura(c, !habilita);
  else if (Habilitavel(c, comSpinEdit))
    c->SetEnabled(habilita);
}

bool TemFilhos(const TControl* c, int minimo) {
  auto* w = dynamic_cast<const TWinControl*>(c);
  return w && w->ControlCount() >= minimo;
}

}  // namespace

void HabilitaControles(TWinControl* container, bool habilita) {
  if (!container) return;
  for (TControl* c : std::vector<TControl*>(container->ControlList())) {
    if (TemFilhos(c, 1)) HabilitaControles(static_cast<TWinControl*>(c), habilita);
    Aplica(c, habilita, true);
  }
}

void HabilitaControlesTag(TWinControl* container, bool habilita, std::intptr_t tag) {
  if (!container) return;
  for (TControl* c : std::vector<TControl*>(container->ControlList())) {
    if (TemFilhos(c, 1)) HabilitaControlesTag(static_cast<TWinControl*>(c), habilita, tag);
    if (!habilita) {
      if (c->Enabled()) c->SetTag(tag);
      Aplica(c, false, false);
    } else if (c->Tag() == tag) {
      Aplica(c, true, false);
    }
  }
}

void HabilitaEdicaoControles(TWinControl* container, int flag) {
  if (!container) return;
  for (TControl* c : std::vector<TControl*>(container->ControlList())) {
    if (TemFilhos(c, 2)) {
      HabilitaEdicaoControles(static_cast<TWinControl*>(c), flag);
      continue;
    }
    if (EhDe(c, {"TEdit", "TDBEdit", "TCustomEdit"})) HabilitaEdicaoControle(c, flag);
    if (EhDe(c, {"TButton", "TSpeedButton", "TCustomRadioGroup", "TCheckBox", "TDBCheckBox",
                 "TcxRadioGroup"}))
      c->SetEnabled(flag == 1);
    if (c->InheritsFrom("TcxDBRadioGroup")) PoeSomenteLeitura(c, flag == 0);
    if (EhDe(c,
             {"TcxDateEdit", "TcxDBDateEdit", "TDBLookupComboBox", "TcxDBCalcEdit", "TDBComboBox"}))
      HabilitaEdicaoControle(c, flag);
  }
}

void HabilitaEdicaoControle(TControl* controle, int flag) {
  if (!controle || !ClasseExata(controle, {"TEdit", "TDBEdit", "TMemo", "TDBMemo", "TcxDateEdit",
                                           "TcxDBDateEdit", "TDBLookupComboBox", "TDBDateEdit",
                                           "TcxDBCalcEdit", "TDBComboBox", "TcxDBMemo"}))
    return;
  // The grid pack's memo keeps its enabled state and tab stop in either mode.
  const bool memoCx = controle->ClassName() == "TcxDBMemo";
  auto* w = dynamic_cast<TWinControl*>(controle);
  if (flag != 0) {
    if (!memoCx) controle->SetEnabled(true);
    PoeSomenteLeitura(controle, false);
    if (!memoCx && w) w->SetTabStop(true);
    controle->SetColor(kCorEditavel);
  } else {
    PoeSomenteLeitura(controle, true);
    if (!memoCx && w) w->SetTabStop(false);
    controle->SetColor(kCorSomenteLeitura);
  }
}

void HabilitaCampo(TControl* controle, int flag) {
  HabilitaEdicaoControle(controle, flag);
}

void HabilitaCampoDiferimento(const std::string& codigo, vcl::TDBEdit* edit, int flag) {
  if (flag == -1 && !codigo.empty()) {
    rtl::Variant v = BuscaValor("ZELTA_FIS.Situacao_Tributaria", "diferimento",
                                "codigo_situacao_tributaria", rtl::Variant(codigo));
    flag = v.IsNull() ? 0 : static_cast<int>(v.AsInteger());
  }
  if (!edit) return;
  if (flag == 1) {
    edit->SetEnabled(true);
    edit->SetColor(kCorEditavel);
  } else {
    edit->SetEnabled(false);
    if (data::TField* f = edit->Field()) f->SetAsInteger(0);
    edit->SetColor(kCorSomenteLeitura);
  }
}

void FocaControle(TControl* controle) {
  if (!controle) return;
  std::vector<TControl*> cadeia;
  for (TControl* c = controle; c && !c->InheritsFrom("TForm"); c = c->Parent()) cadeia.push_back(c);
  for (auto it = cadeia.rbegin(); it != cadeia.rend(); ++it) {
    if (auto* aba = dynamic_cast<vcl::TTabSheet*>(*it))
      if (auto* paginas = dynamic_cast<vcl::TPageControl*>(aba->Parent()))
        paginas->SetActivePage(aba);
    if (auto* w = dynamic_cast<TWinControl*>(*it))
      if (w->CanFocus()) w->SetFocus();
  }
}

void OrganizaToolBar(TWinControl* barra) {
  if (!barra) return;
  int posicao = 0;
  const int n = barra->ControlCount();
  for (int i = 0; i < n; ++i) {
    for (TControl* c : barra->ControlList()) {
      if (c->Tag() != i) continue;
      if (c->Visible()) {
        c->SetLeft(posicao);
        posicao += c->Width();
      }
      break;
    }
  }
}

void FechaQueries(vcl::TComponent* janela) {
  if (!janela) return;
  for (vcl::TComponent* c : janela->ComponentList())
    if (auto* q = vcl::OwnedObject<data::TQuery>(c))
      if (q->Active()) q->Close();
}

void ReabreMantendoPosicao(data::TDataSet& dataset, const std::string& /*texto*/) {
  data::TBookmark marca = dataset.GetBookmark();
  dataset.Close();
  dataset.Open();
  if (!dataset.IsEmpty() && dataset.BookmarkValid(marca)) dataset.GotoBookmark(marca);
  dataset.FreeBookmark(marca);
}

bool RegistroAlterado(const data::TDataSet* query) {
  if (!query || !query->Active() || query->IsEmpty()) return false;
  const data::TDataSetState estado = query->State();
  for (data::TField* f : query->Fields()) {
    if (f->IsBlob()) {
      if (f->Modified()) return true;
    } else if (estado == data::dsEdit) {
      if (f->Value().AsString() != f->OldValue().AsString()) return true;
    } else if (estado == data::dsInsert) {
      if (!f->IsNull()) return true;
    }
  }
  return false;
}

void SubstituiTextoSQL(data::TQuery& query, const std::string& antigo, const std::string& novo) {
  query.Close();
  rtl::TStringList& sql = query.SQL();
  for (int i = 0; i < sql.Count(); ++i) sql[i] = SubstituiTexto(sql[i], antigo, novo);
}

void AtivaTrechoSQL(data::TQuery& query, const std::vector<std::string>& nomes, bool ativa) {
  std::string texto = query.SQL().Text();
  for (const std::string& n : nomes) {
    const std::string inicioAtivo = "/*" + n + "(I)*/", fimAtivo = "/*" + n + "(F)*/";
    const std::string inicioInativo = "/*" + n + "(R)", fimInativo = n + "(R)*/";
    const std::string& inicio = ativa ? inicioInativo : inicioAtivo;
    const std::string& fim = ativa ? fimInativo : fimAtivo;
    const std::string& novoInicio = ativa ? inicioAtivo : inicioInativo;
    const std::string& novoFim = ativa ? fimAtivo : fimInativo;
    for (;;) {
      size_t i = texto.find(inicio);
      size_t f = texto.find(fim);
      if (i == std::string::npos || f == std::string::npos) break;
      if (f < i + inicio.size())
        throw rtl::Exception("Trecho " + n + " da instrução SQL termina antes de começar!");
      std::string meio = texto.substr(i + inicio.size(), f - i - inicio.size());
      meio = ativa ? SubstituiTexto(meio, "::", ":") : SubstituiTexto(meio, ":", "::");
      texto = texto.substr(0, i) + novoInicio + meio + novoFim + texto.substr(f + fim.size());
    }
  }
  query.Close();
  query.SetSQLText(texto);
}

bool PermiteImpressao(const std::string& /*acao*/, const std::string& /*janela*/) {
  return true;
}

void MarcaIndisponivel(TControl* botao, vcl::TMenuItem* item) {
  botao->SetEnabled(false);
  botao->SetHint(kFuncaoIndisponivel);
  botao->SetShowHint(true);
  if (item) {
    item->SetEnabled(false);
    item->Hint = kFuncaoIndisponivel;
  }
}
