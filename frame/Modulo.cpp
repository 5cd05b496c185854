#include "frame/Modulo.h"

#include <array>
#include <optional>
#include <string>

#include "frame/routines/Mensagens.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Erro.h"
#include "frame/search/U_PesquisaGlobal.h"
#include "frame/search/U_PesquisaGlobal2.h"
#include "frame/search/U_PesquisaGlobal5.h"
#include "frame/search/U_PesquisaGlobal5Report.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/siLang.h"

namespace {

constexpr std::array kOrdemCriacao = {TObjetoModulo::PesquisaGlobal, TObjetoModulo::PesquisaGlobal2,
                                      TObjetoModulo::PesquisaGlobal5,
                                      TObjetoModulo::PesquisaGlobal5Report, TObjetoModulo::Erro};
// PesquisaGlobal5Report stays with the application object.
constexpr std::array kOrdemLiberacao = {TObjetoModulo::PesquisaGlobal,
                                        TObjetoModulo::PesquisaGlobal2,
                                        TObjetoModulo::PesquisaGlobal5, TObjetoModulo::Erro};

std::array<std::optional<TRegistroObjetoModulo>, 5> registros;
vcl::TExceptionEvent tratadorExcecoes;
std::function<rtl::TDateTime()> relogioLocal;
bool iniciado = false;
TMostraMensagem mensagemAnterior;
// The language and date format the module found: the host session's language and the
// module's date format last only as long as the module.
int idiomaAnterior = vcl::langPortuguese;
std::string formatoDataAnterior;

std::optional<TRegistroObjetoModulo>& Registro(TObjetoModulo objeto) {
  return registros.at(static_cast<size_t>(objeto));
}

}  // namespace

void RegistraObjetoModulo(TObjetoModulo objeto, TRegistroObjetoModulo registro) {
  Registro(objeto) = std::move(registro);
}

void RegistraTratadorExcecoes(vcl::TExceptionEvent tratador) {
  tratadorExcecoes = std::move(tratador);
}

void IniciaModulo() {
  if (iniciado) return;
  iniciado = true;
  // The frame's own shared objects, unless a test put others in their place.
  auto padrao = [](TObjetoModulo objeto, auto*& global) {
    if (auto& r = Registro(objeto); !r || !r->Cria) RegistraObjetoModulo(objeto, global);
  };
  padrao(TObjetoModulo::PesquisaGlobal, F_PesquisaGlobal);
  padrao(TObjetoModulo::PesquisaGlobal2, F_PesquisaGlobal2);
  padrao(TObjetoModulo::PesquisaGlobal5, F_PesquisaGlobal5);
  padrao(TObjetoModulo::PesquisaGlobal5Report, F_PesquisaGlobal5Report);
  padrao(TObjetoModulo::Erro, F_Erro);
  if (!tratadorExcecoes)
    tratadorExcecoes = [](vcl::TObject* Sender, const std::exception& E) {
      if (F_Erro) F_Erro->Translate(Sender, E);
    };
  idiomaAnterior = vcl::ActiveLanguage();
  formatoDataAnterior = rtl::FormatSettings().ShortDateFormat;
  for (TObjetoModulo objeto : kOrdemCriacao)
    if (auto& r = Registro(objeto); r && r->Cria) r->Cria(vcl::Application);
  DataModule_Library = vcl::Create<TDataModule_Library>(vcl::Application);
  mensagemAnterior = MostraMensagensEmDialogos();
  rtl::FormatSettings().ShortDateFormat = "dd/mm/yyyy";
}

void SincronizaModulo(void* databaseHandle) {
  if (tratadorExcecoes) vcl::Application->OnException = tratadorExcecoes;
  DataModule_Library->AssumeSessaoHost(databaseHandle);
}

bool RelogiosDiferentes(rtl::TDateTime servidor, rtl::TDateTime local) {
  return servidor - 0.125 > local || local > servidor + 0.125;
}

void SetRelogioLocal(std::function<rtl::TDateTime()> relogio) {
  relogioLocal = std::move(relogio);
}

rtl::TDateTime RelogioLocal() {
  return relogioLocal ? relogioLocal() : rtl::Now();
}

void ExecutaJanelaPrincipal(vcl::TForm*& global, const TCriaJanelaPrincipal& cria, bool modal) {
  global = cria(vcl::Application);
  rtl::TDateTime servidor = DataServidor();
  rtl::TDateTime local = relogioLocal ? relogioLocal() : rtl::Now();
  if (!modal) {
    global->Show();
    return;
  }
  vcl::TForm* janela = global;
  try {
    if (RelogiosDiferentes(servidor, local))
      vcl::MessageDlg("Data/hora do servidor é muito diferente do computador local.",
                      vcl::mtWarning, {vcl::mbOK});
    else
      janela->ShowModal();
  } catch (...) {
    if (global == janela) global = nullptr;
    janela->Free();
    throw;
  }
  if (global == janela) global = nullptr;
  janela->Free();
}

void FinalizaModulo() {
  for (TObjetoModulo objeto : kOrdemLiberacao) {
    auto& r = Registro(objeto);
    if (!r || !r->Solta) continue;
    if (objeto == TObjetoModulo::Erro) vcl::Application->OnException = nullptr;
    if (vcl::TComponent* c = r->Solta()) c->Free();
  }
  if (TDataModule_Library* dm = DataModule_Library) {
    DataModule_Library = nullptr;
    dm->Free();
  }
  vcl::Application->OnException = nullptr;
  // What the application object still owns (the report search dialog, a main
  // window shown modeless) holds widgets, which must go while the host's
  // event loop object exists: the library is unloaded after it.
  vcl::Application->DestroyComponents();
  if (iniciado) {
    SetMostraMensagem(mensagemAnterior);
    mensagemAnterior = nullptr;
    vcl::SetActiveLanguage(idiomaAnterior);
    rtl::FormatSettings().ShortDateFormat = formatoDataAnterior;
  }
  iniciado = false;
}

TF_JanelaProvisoria::TF_JanelaProvisoria(vcl::TComponent* AOwner, const std::string& titulo)
    : vcl::TForm(AOwner) {
  SetName("F_JanelaProvisoria");
  SetCaption(titulo);
  SetPosition(vcl::poScreenCenter);  // as the module's main window opens
  auto* aviso = new vcl::TLabel(this);
  aviso->SetName("L_Aviso");
  aviso->SetParent(this);
  aviso->SetCaption(titulo + ": janela principal ainda não disponível nesta versão.");
  aviso->SetBounds(16, 16, 420, 24);
  SetClientWidth(460);
  SetClientHeight(60);
}
