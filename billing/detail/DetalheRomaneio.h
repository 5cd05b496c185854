#pragma once
// The load billing detail (TF_Faturamento_Detalhe_Romaneio), where a load is
// closed for billing, belongs to the load billing detail's own unit. The
// billing window reaches it only through this interface and the factory that
// unit registers; while none is registered the commands that open it stay
// disabled.
#include <functional>
#include <string>

namespace data {
class TDataSource;
class TQuery;
}  // namespace data
namespace vcl {
class TComponent;
class TForm;
}  // namespace vcl

class IDetalheRomaneio {
 public:
  virtual ~IDetalheRomaneio() = default;
  // The window itself (owned by the application; the caller frees it).
  virtual vcl::TForm* Janela() = 0;
  // Shown modally to edit and post the current row of the billing list, which it saves
  // through the list's update object.
  virtual void AlteraRegistro(data::TQuery& Q_Romaneio) = 0;
  // The seal edit (DBEdit6) and the CT-e order edit (edtPedidoCTe) take the focus.
  virtual void FocaLacre() = 0;
  virtual void FocaPedidoCTe() = 0;
};

using TCriaDetalheRomaneio = std::function<IDetalheRomaneio*(vcl::TComponent* owner)>;

// Registered by the load billing detail's unit (tests register a stand-in); empty clears it.
void RegistraDetalheRomaneio(TCriaDetalheRomaneio cria);
bool DetalheRomaneioDisponivel();
// Creates the window into F_Faturamento_Detalhe_Romaneio; nullptr while none is registered.
IDetalheRomaneio* CriaDetalheRomaneio(vcl::TComponent* owner);

// The global instance while the window exists.
extern IDetalheRomaneio* F_Faturamento_Detalhe_Romaneio;

// What the detail uses of the billing window whose load list it edits; the billing window
// implements it, so the detail's unit needs nothing of that window's own.
class IFaturamentoDoDetalhe {
 public:
  virtual ~IFaturamentoDoDetalhe() = default;
  // The list's current load: every header control of the detail is bound to it.
  virtual data::TDataSource* FonteRomaneio() const = 0;
  // The sales parameters of the chosen company and the company chooser.
  virtual data::TQuery* Parametros() const = 0;
  virtual data::TQuery* Empresas() const = 0;
  // The statement the list writes its load row with.
  virtual std::string SqlGravaRomaneio() const = 0;
  // The freight page is in use.
  virtual bool Frete() const = 0;
  virtual void DefineFrete(bool frete) = 0;
  // The next post of the load row carries a real edit of the load.
  virtual bool GravaRomaneio() const = 0;
  virtual void DefineGravaRomaneio(bool grava) = 0;
  // The freight dialog is saving the load row.
  virtual void DefineGravandoFreteRomaneio(bool gravando) = 0;
  // The client pays the freight of the load (modality 3).
  virtual bool CobraFreteDoCliente(double romaneio) = 0;
};

// The billing window while it exists (set and cleared by that window).
extern IFaturamentoDoDetalhe* FaturamentoDoDetalhe;
