#pragma once
// Expedition files of a manifest's orders, each in its client's layout (fixed width, text with
// a separator, CSV or JSON), saved in a chosen folder or queued as e-mail notices with the file
// attached.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/forms/C_Form5.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

// One column of a layout's data row: its name (the field's description), its mask and value.
struct TColunaExpedicao {
  std::string Nome;
  std::string Mascara;
  rtl::Variant Valor;
  bool Numerica = false;
  std::string Texto;  // the value as the data set shows it
};

// A field of a layout: the data view's column, the field's name and its format mask.
struct TCampoLayout {
  std::string Campo, Descricao, Mascara;
};

// One line of a text file of kind "F", "P", "T", "I" or "E" (without its line break), and the
// header line of an "E" file. `coluna` is the number of the column being written, for the
// caller's message when a value does not fit its mask.
std::string LinhaArquivoExpedicao(char formato, const std::vector<TColunaExpedicao>& colunas,
                                  int& coluna);
std::string CabecalhoArquivoExpedicao(const std::vector<TColunaExpedicao>& colunas);
// The "J" file: one array of one object per row, on one line.
std::string JsonArquivoExpedicao(const std::vector<std::vector<TColunaExpedicao>>& linhas,
                                 int& coluna);
// ".txt", ".csv", ".json"; empty for a kind that writes no file.
std::string ExtensaoArquivoExpedicao(char formato);
// The whole file of that kind for every row of `dados`, whose columns are the layout's fields in
// order: the text kinds in the ANSI code page, one line per row (an "E" file with its header
// first), the "J" file on one line.
std::string ConteudoArquivoExpedicao(char formato, data::TQuery& dados,
                                     const std::vector<TCampoLayout>& campos, int& coluna);

class TF_RomaneioArquivoExpedicao : public TF_Single_Form5 {
  VCL_CLASS(TF_RomaneioArquivoExpedicao, TF_Single_Form5)
 public:
  explicit TF_RomaneioArquivoExpedicao(vcl::TComponent* AOwner);

  vcl::TcxRadioGroup* rgOpcoes;
  vcl::TLabel* lblCaminho;
  vcl::TSpeedButton* b_Gerar;
  vcl::TProgressBar* cxProgresso;

  // The manifest list's query; its current row is the manifest (set by the list).
  data::TDataSet* Q_Romaneio = nullptr;

  std::string caminhoArquivo;
  bool vExisteAutoTexto = false;

  void FormCreate(vcl::TObject* Sender) override;
  void b_GerarClick(vcl::TObject* Sender);
  void rgOpcoesPropertiesChange(vcl::TObject* Sender);

 private:
  bool PorEmail() const { return rgOpcoes->ItemIndex() == 0; }
  // False when a validation stop ends the run (its warning shown).
  bool GeraArquivoPedido(data::TQuery& pedido);
  void GeraArquivoLayout(const std::vector<TCampoLayout>& campos,
                         const std::string& numeroPedido, std::int64_t empresa, char formato,
                         std::int64_t pedido, std::int64_t entidade);
  void GravaArquivoTexto(const std::string& arquivo, char formato, data::TQuery& dados,
                         const std::vector<TCampoLayout>& campos, int& coluna);
  void EnviaArquivoEmail(const std::string& arquivo, const std::string& email,
                         std::int64_t empresa, const std::string& numeroPedido,
                         std::int64_t pedido);
};
