#pragma once
// The load billing detail (TF_Faturamento_Detalhe_Romaneio), where a load is
// closed for billing, belongs to the load billing detail's own unit. The
// billing window reaches it only through this interface and the factory that
// unit registers; while none is registered the commands that open it stay
// disabled.
#include <functional>

namespace data {
class TQuery;
}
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
