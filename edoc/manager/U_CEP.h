#pragma once
// TF_CEP ("Pesquisa CEP"): one postal code looked up at the maker's service (and its city and
// street copied into ZELTA_FIN.CIDADE and ZELTA_FIN.CEP), or postal codes searched by street,
// district, city and UF.
#include <string>

#include "frame/forms/C_Global_Form.h"
#include "platform/data/DB.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

struct TDadosCEP {
  double IDCidade = 0;
  std::string CodigoMunicipio;
  std::string CEP;  // "99999-999"
  std::string Endereco, UF, Municipio, Bairro;
};

class TF_CEP : public vcl::TForm {
  VCL_CLASS(TF_CEP, vcl::TForm)
 public:
  explicit TF_CEP(vcl::TComponent* AOwner);

  TDadosCEP Dados;

  vcl::TEdit* edtMunic;
  vcl::TEdit* edtUf;
  vcl::TEdit* edtEnd;
  vcl::TEdit* edtBairro;
  vcl::TSpinEdit* spnLimite;
  vcl::TSpeedButton* B_Localizar;
  vcl::TSpeedButton* B_OK;
  vcl::TSpeedButton* B_Cancela;
  vcl::TDBGrid* grdResultado;
  vcl::TPopupMenu* Menu;
  data::TMemoryTable* Q_Resultado;
  data::TDataSource* DS_Resultado;

  // 0 found, -1 not found (or not "99999-999"), 9 failure.
  int Consulta(const std::string& pCEP);
  // -2 when the clerk cancels, else Consulta of the row chosen.
  int Pesquisa();
  void Inicializa();
  void SincronizaTabelas();

  void B_LocalizarClick(vcl::TObject* Sender);
  void B_OKClick(vcl::TObject* Sender);
  void B_CancelaClick(vcl::TObject* Sender);
};

// The service's eight digits as "99999-999" (a hyphen before the sixth character).
std::string CepComHifen(const std::string& cep);
