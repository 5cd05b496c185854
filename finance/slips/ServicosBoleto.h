#pragma once
// What the slip window uses of the windows around it. The e-document manager windows and the
// billing window sit above this folder, so they reach the slip window, not the reverse: each
// fills its hook here when it exists. Without a hook the slip window behaves as when that
// window is absent.
#include <functional>
#include <optional>
#include <string>

#include "platform/rtl/Variant.h"
#include "platform/vcl/Graphics.h"

// An e-document manager window that exists: whether it is showing, which of its tabs are
// visible, and its progress log.
struct TJanelaEdoc {
  bool Exibindo = false;
  bool AbaNFeVisivel = false;
  bool AbaNFSeVisivel = false;
  std::function<void(const std::string& texto, vcl::TColor cor)> exibirLog;
};
using TConsultaJanelaEdoc = std::function<std::optional<TJanelaEdoc>()>;

// The server variant (F_eDoc) and the in-process variant (F_eDoc_Nativo); an empty function
// means the window does not exist.
void DefineJanelaEdocServidor(TConsultaJanelaEdoc consulta);
void DefineJanelaEdocNativo(TConsultaJanelaEdoc consulta);
std::optional<TJanelaEdoc> JanelaEdocServidor();
std::optional<TJanelaEdoc> JanelaEdocNativo();

// The billing window's check of a bank number range (warns when it is used up or running
// out). Without the billing window nothing is checked.
using TAcabouFaixaNN = std::function<bool(const rtl::Variant& banco, const rtl::Variant& conta)>;
void DefineAcabouFaixaNN(TAcabouFaixaNN verificacao);
bool VerificaFaixaNossoNumero(const rtl::Variant& banco, const rtl::Variant& conta);

// Set once a run has told the e-document window that a notice lacked its sender or
// recipients; cleared whenever a slip window is created.
extern bool NotificacaoLogada;
