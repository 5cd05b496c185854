#pragma once
// "Detalhes Anexos": one file attached to the inbound note, on the detail window's list of the
// note's and its payables' attachments. The file is chosen here and read whole when the
// attachment is saved; changing only the description keeps the stored file.
#include <string>

#include "frame/forms/C_DetailGrid5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Anexos_Novo : public TF_DetailGrid5 {
  VCL_CLASS(TF_Nota_Entrada_Detalhe_Anexos_Novo, TF_DetailGrid5)
 public:
  explicit TF_Nota_Entrada_Detalhe_Anexos_Novo(TF_Nota_Entrada_Detalhe_Novo& janela);

  vcl::TDBEdit* edtArquivo;  // NOME_ARQUIVO, chosen only through the button
  vcl::TSpeedButton* B_Anexo;
  vcl::TDBMemo* edtDescricao;  // DESCRICAO
  // The file chosen in this showing; empty when none.
  std::string arquivoAnexado;

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void B_AnexoClick(vcl::TObject* Sender);

 private:
  data::TQuery& Linha() const;
  // Writes the chosen file into the saved row; part of the row's save.
  void GravaConteudo();
  TF_Nota_Entrada_Detalhe_Novo& janela_;
};

// The tab "Anexos" of the detail window: its list, its buttons and the dialog.
void MontaAnexosNotaEntrada(TF_Nota_Entrada_Detalhe_Novo& janela);
