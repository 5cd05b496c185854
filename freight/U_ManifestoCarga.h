#pragma once
// "Emissão de Manifesto Carga ": the cargo manifests of a company by status, each listing the
// invoices that travel under one freight bill; new manifests, cancel, back to generated, and the
// printout for the driver. The freight-bill list opens it hidden to start a manifest for its
// current bill.
#include "frame/forms/C_EntryGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/print/RDprint.h"
#include "platform/vcl/Vcl.h"

class TF_Fretes_CTRC_Lista;

class TF_ManifestoCarga : public TF_EntryGrid2 {
  VCL_CLASS(TF_ManifestoCarga, TF_EntryGrid2)
 public:
  explicit TF_ManifestoCarga(vcl::TComponent* AOwner);

  vcl::TSpeedButton* B_Cancela;
  vcl::TSpeedButton* B_Libera;
  vcl::TPanel* Panel_Filtros;
  vcl::TDBLookupComboBox* DBLookupComboBox1;
  vcl::TCheckBox* cbGeradas;
  vcl::TCheckBox* cbImpressos;
  vcl::TCheckBox* cbCancelados;
  vcl::TDBGrid* DBGrid1;
  data::TQuery* Q_ManifestoCarga;
  data::TUpdateSQL* upd_ManifestoCarga;
  data::TDataSource* DS_ManifestoCarga;
  data::TQuery* Q_Empresa;
  data::TDataSource* DS_Empresa;
  print::TRDprint RDprint;

  // 1 while the freight-bill list uses this window to start a manifest for its bill.
  int frete = 0;
  // The freight-bill list that started it (with `frete` 1).
  TF_Fretes_CTRC_Lista* Fretes = nullptr;

  void FormShow(vcl::TObject* Sender) override;
  void Atualizar();
  void B_AlteraClick(vcl::TObject* Sender) override;
  void B_ExcluiClick(vcl::TObject* Sender) override;
  void B_NovoClick(vcl::TObject* Sender);
  void B_CancelaClick(vcl::TObject* Sender);
  void B_LiberaClick(vcl::TObject* Sender);
  void B_PrintClick(vcl::TObject* Sender) override;
  void Q_ManifestoCargaAfterScroll(data::TDataSet& DataSet);
  void DBGrid1DrawColumnCell(vcl::TDBGrid* Sender, vcl::TColumn* Column, bool Selected,
                             vcl::TCellStyle& Style);

 protected:
  data::TQuery* QueryPrincipal() const override { return Q_ManifestoCarga; }

 private:
  void Edita(vcl::TObject* Sender);
};
