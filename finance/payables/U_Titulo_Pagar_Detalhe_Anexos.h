#pragma once
// "Título Pagar Detalhe Anexos": one attachment of a payable, on the detail window's
// attachment query. The file is chosen here and read whole when the attachment is saved.
#include <string>

#include "frame/forms/C_DetailGrid5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
  VCL_CLASS(TF_Titulo_Pagar_Detalhe_Anexos, TF_DetailGrid5)
 public:
  TF_Titulo_Pagar_Detalhe_Anexos(vcl::TComponent* AOwner, TF_Titulo_Pagar_Detalhe& detalhe);

  vcl::TDBEdit* edtArquivo;  // file name, chosen only through the button
  vcl::TSpeedButton* B_Anexo;
  vcl::TDBMemo* DBMemo1;  // description

  // The file chosen in this showing; empty when none.
  std::string arquivoAnexado;

  data::TQuery& Linha() const;

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void B_NovoClick(vcl::TObject* Sender) override;
  void B_AnexoClick(vcl::TObject* Sender);

 private:
  // Writes the chosen file's content into the saved row; part of the row's save.
  void GravaConteudo();
  TF_Titulo_Pagar_Detalhe& detalhe_;
};
