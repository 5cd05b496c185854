#pragma once
// Document models filled from their configured SQL: the run-time query set ("RBqry_" + NOME,
// its data source "RBds_" + NOME and, for a report layout, the pipeline "RBpp_" + NOME), the
// filling of ODT and DOCX templates one file per master row, the preview through the
// desktop's opener, the print through LibreOffice headless (one document after the other has
// left the print queue, within a limit), and report-layout models over the same queries.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documents/PreencheModelo.h"
#include "platform/data/DBTables.h"
#include "platform/print/Report.h"
#include "platform/vcl/Classes.h"

namespace modelos {

inline constexpr const char* kCaptionAdvertencia = ".:: Advertência ::.";
inline constexpr const char* kCaptionAviso = ".:: Aviso ::.";
inline constexpr const char* kProcessoConcluido = "Processo Concluído!";
inline constexpr const char* kSemSoftware =
    "Não existe nenhum Software necessário para visualizar o documento!\rVerifique a "
    "instalação do LibreOffice";
inline constexpr const char* kSemAcessoModelo =
    "Não foi possível acessar o modelo.\r\nVerifique se existe layout do modelo cadastrado ou "
    "se o mesmo não está sendo visualizado!";
inline constexpr const char* kProblemasModelo =
    "Problemas ao buscar o modelo. Verifique o cadastro de modelos!";

// The office program and the print queue, replaced by tests.
struct TEscritorio {
  // Whether LibreOffice can be started.
  std::function<bool()> Instalado;
  // The file converted to the format ("docx", "pdf") beside it; returns the new path and
  // raises rtl::Exception when the conversion fails.
  std::function<std::string(const std::string& arquivo, const std::string& formato)> Converte;
  // A file to a print queue (empty: the default one) in copies; returns the job's id and
  // raises rtl::Exception when the queue refuses it.
  std::function<std::string(const std::string& arquivo, const std::string& impressora, int copias)>
      Envia;
  // Whether that job is still waiting or printing.
  std::function<bool(const std::string& trabalho)> NaFila;
  // The pause between two looks at the queue.
  std::function<void(int milissegundos)> Espera;
};
// By default LibreOffice ("soffice --headless"), "lp" and "lpstat". Returns the one replaced.
TEscritorio SetEscritorio(TEscritorio escritorio);
TEscritorio& Escritorio();

// How long one document may stay in the queue before the print stops: the setting
// ZELTA_LIMITE_FILA_IMPRESSAO (seconds), two minutes without it.
int LimiteFilaSegundos();

// A field as it fills its mark: empty for null, numbers in the general form with the decimal
// comma, dates as dd/mm/yyyy with the time when it is not midnight, text as stored.
std::string TextoCampo(const data::TField& campo);

// A report layout stored as text or as bytes.
std::string TextoLayout(const data::TField& campo);

// Refuses (rtl::Exception naming the query) what is not one SELECT: configured text runs
// only to read, with its parameters bound.
void ValidaConsultaModelo(const std::string& nome, const std::string& sql);

// One data query of a model.
struct TConsultaModelo {
  double Id = 0;
  std::string Nome;
  std::string Sql;
  std::string NomeMaster;  // empty for a master query
};
// The model's data queries (not the look-ups), masters before their details.
std::vector<TConsultaModelo> ConsultasModelo(double id);

class TMotorModelos {
 public:
  // Components are owned by `dono`, named with `prefixo` ("RBqry_", or "RBspd_" in the
  // freight-documents window).
  explicit TMotorModelos(vcl::TComponent* dono, std::string prefixo = "RBqry_");
  ~TMotorModelos();

  std::string DiretorioTemp;  // with its trailing separator
  // The filled files of the last action, in order.
  std::vector<std::string> Documentos;
  std::shared_ptr<print::TReport> CurrentReport;

  // "OPENOFFICE" when LibreOffice can be started, else "NENHUM".
  std::string VerificaSoftware() const;

  // tipo "R" also makes the pipelines. ligaDetalhes: a detail query reads its master's row;
  // tipaParametros: the query parameters are typed and take the parameter rows' defaults.
  void CriaConsultasModelo(const std::string& tipo, double id, bool ligaDetalhes = false,
                           bool tipaParametros = true);
  void LiberaConsultasModelo(double id);
  data::TQuery* Consulta(const std::string& nome) const;
  data::TDataSource* FonteDados(const std::string& nome) const;

  // The template written to the temporary folder (converted first when it is an older binary
  // format) and filled once per row of each master query; one unfilled copy when the model has
  // no master query. Every row's file but the last is the template's path followed by its
  // number and extension; the last is the template's own name. Raises on any failure.
  void GeraDocumento(const rtl::Bytes& modelo, const std::string& nomeArquivo, double id);

  // Each document in the desktop's program for it; false when one could not be opened.
  bool VisualizaDocumentos();
  // Each document printed (through PDF) in copies, the next sent only when the previous has
  // left the queue. A job that stays longer than the limit stops the print with a message;
  // then false. A queue that refuses a document raises.
  bool ImprimeDocumentos(const std::string& impressora, int copias);
  void FinalizaSoftware();

  // The report layout read over the pipelines of the query set (opened first).
  void CarregaRelatorio(const std::string& layout, double id);

 private:
  vcl::TComponent* dono_;
  std::string prefixo_;
  std::vector<std::string> nomes_;
  std::string caminhoModelo_;
};

}  // namespace modelos
