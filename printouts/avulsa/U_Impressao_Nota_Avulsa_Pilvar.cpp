// The Pilvar standalone-invoice form, written as a printer file instead of
// through the text printer: per invoice, sheets of 36 lines (the header, an
// item area of 12 lines carried over to a further sheet or of 14 on the last
// one, the footer), with the printer's control codes on lines of their own,
// handed to the print layer's raw output. The invoice is marked printed only
// once the printer took its bytes.
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "frame/routines/Mensagens.h"
#include "frame/routines/Rotinas.h"
#include "platform/data/DBTables.h"
#include "platform/print/RawPrinter.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "printouts/ConsultasNotaAvulsa.h"
#include "printouts/NotaAvulsa.h"

namespace impressao {

namespace {

namespace av = consultas::avulsa;

constexpr int kLinhasFolha = 36;
constexpr int kCabecalho = 16;    // header lines of a sheet
constexpr int kAreaContinua = 12;  // item-area lines of a sheet carried over
constexpr int kAreaUltima = 14;    // ... of the last sheet
constexpr char ESC = '\x1B';

// The text padded with blanks on the right and cut to exactly n characters.
std::string AlinhaEsquerda(const std::string& texto, int n) {
  std::string t = Trecho(texto, 1, n);
  return t + Espacos(n - rtl::Length(t));
}

std::string DocumentoPilvar(const TRegistro& cab) {
  const std::string d = cab.Texto("CGC_CLIENTE");
  if (cab.Texto("TIPO_PESSOA") == "J")
    return Trecho(d, 1, 2) + "." + Trecho(d, 3, 3) + "." + Trecho(d, 6, 3) + "/" +
           Trecho(d, 9, 4) + "-" + Trecho(d, 13, 2);
  return Trecho(d, 1, 3) + "." + Trecho(d, 4, 3) + "." + Trecho(d, 7, 3) + "-" + Trecho(d, 10, 2);
}

// The sheets of one invoice, line by line.
class TFolhas {
 public:
  TFolhas(const TRegistro& cab, double numero) : cab_(cab), numero_(numero) { Cabecalho(true); }

  void Linha(const std::string& texto) {
    folhas_.back().push_back(texto);
    ++naArea_;
  }
  int NaArea() const { return naArea_; }
  // The sheet closed with the carried amount; the next one opens with the header.
  void Quebra(double levado) {
    auto& f = folhas_.back();
    while (static_cast<int>(f.size()) < kCabecalho + kAreaContinua) f.push_back("");
    f.push_back(Espacos(5) + "A TRANSPORTAR" + Espacos(40) +
                AlinhaDireita(rtl::FormatFloat("##,###,##0.00", levado), 12));
    while (static_cast<int>(f.size()) < kLinhasFolha) f.push_back("");
    Cabecalho(false);
  }
  void Fecha() {
    auto& f = folhas_.back();
    while (static_cast<int>(f.size()) < kCabecalho + kAreaUltima) f.push_back("");
    std::string o = TextoEmUmaLinha(cab_.Texto("OBSERVACAO_NOTA"));
    std::string total =
        AlinhaDireita(rtl::FormatFloat("#,###,##0.00", cab_.Numero("VALOR_TOTAL")), 12);
    if (!o.empty()) {
      f.push_back(" " + Trecho(o, 1, 55));
      f.push_back(" " + AlinhaEsquerda(Trecho(o, 56, 55), 55));
      f.push_back(" " + AlinhaEsquerda(Trecho(o, 111, 55), 55) + " " + total);
    } else {
      f.push_back("");
      f.push_back("");
      f.push_back(Espacos(58) + total);
    }
    while (static_cast<int>(f.size()) < kLinhasFolha) f.push_back("");
  }
  const std::vector<std::vector<std::string>>& Folhas() const { return folhas_; }

 private:
  void Cabecalho(bool primeira) {
    folhas_.emplace_back();
    naArea_ = 0;
    auto& f = folhas_.back();
    // lines 1 to 3 and 5 hold only the printer's codes (the file's writer puts them)
    f.push_back("");
    f.push_back("");
    f.push_back("");
    f.push_back(Espacos(69) + AlinhaDireita(rtl::FormatFloat("#######0", numero_), 8));
    f.push_back("");
    f.push_back("");
    f.push_back(Espacos(60) + AlinhaEsquerda(cab_.Texto("CODIGO_NATUREZA_OPERACAO"), 7));
    f.push_back(Espacos(60) + cab_.Texto("DATA_EMISSAO"));
    f.push_back("");
    f.push_back("");
    f.push_back(Espacos(8) + AlinhaEsquerda(cab_.Texto("RAZAO_SOCIAL_CLIENTE"), 44) +
                Espacos(primeira ? 4 : 13) + cab_.Texto("CEP_CLIENTE"));
    f.push_back(Espacos(8) + AlinhaEsquerda(cab_.Texto("ENDERECO_CLIENTE"), 35) + Espacos(13) +
                AlinhaEsquerda(cab_.Texto("BAIRRO_CLIENTE"), 17));
    f.push_back(Espacos(8) + AlinhaEsquerda(cab_.Texto("CIDADE_CLIENTE"), 27) + Espacos(21) +
                cab_.Texto("UF_CLIENTE"));
    f.push_back(Espacos(8) + AlinhaEsquerda(DocumentoPilvar(cab_), 23) + Espacos(24) +
                AlinhaEsquerda(cab_.Texto("INSCRICAO_ESTADUAL_CLIENTE"), 16));
    f.push_back("");
    f.push_back("");
  }

  const TRegistro& cab_;
  double numero_;
  int naArea_ = 0;
  std::vector<std::vector<std::string>> folhas_;
};

}  // namespace

std::vector<print::TTextPage> FolhasPilvar(const TRegistro& cab, double numero,
                                           const std::vector<TRegistro>& linhas) {
  TFolhas folhas(cab, numero);
  double levado = 0;
  bool transporta = false, primeiroTitulo = true;
  for (const TRegistro& r : linhas) {
    const std::string tipo = r.Texto("TIPO");
    const bool cabecalhoTitulos = tipo == "T" && primeiroTitulo;
    // A first title whose heading would take the sheet past its area closes
    // the sheet first, like a full one.
    if (cabecalhoTitulos && folhas.NaArea() + 2 > kAreaContinua) {
      folhas.Quebra(levado);
      transporta = true;
    }
    if (transporta && levado != 0)
      folhas.Linha(Espacos(7) + "DE TRANSPORTE" + Espacos(40) +
                   AlinhaDireita(rtl::FormatFloat("##,###,##0.00", levado), 12));
    transporta = false;
    if (tipo == "I") {
      folhas.Linha(" " + AlinhaDireita(rtl::FormatFloat("#,###,##0", r.Numero("QUANTIDADE")), 8) +
                   " " + AlinhaEsquerda(r.Texto("DESCRICAO"), 38) + " " +
                   AlinhaDireita(rtl::FormatFloat("##,###,##0.0000", r.Numero("VALOR_UNITARIO")), 9) +
                   "  " + AlinhaDireita(rtl::FormatFloat("#,###,##0.00", r.Numero("VALOR_TOTAL")), 10));
      levado += r.Numero("VALOR_TOTAL");
    } else if (tipo == "D") {
      std::string texto = r.Texto("DESCRICAO") + " (" +
                          AlinhaDireita(rtl::FormatFloat("##0.00", r.Numero("VALOR_UNITARIO")) + "%", 7) +
                          " )";
      folhas.Linha("  " + AlinhaEsquerda(texto, 40) + Espacos(16) +
                   AlinhaDireita(rtl::FormatFloat("##,###,##0.00", r.Numero("VALOR_TOTAL")), 12));
    } else {
      if (cabecalhoTitulos) folhas.Linha(Espacos(12) + "VENCIMENTO(s):");
      primeiroTitulo = false;
      std::string data = r.Nulo("VENCIMENTO") ? "C/APRES" : r.Texto("VENCIMENTO");
      folhas.Linha(Espacos(13) + data + "  -  " +
                   AlinhaDireita(rtl::FormatFloat("##,###,##0.00", r.Numero("VALOR_UNITARIO")), 12));
    }
    if (folhas.NaArea() >= kAreaContinua) {
      folhas.Quebra(levado);
      transporta = true;
    }
  }
  folhas.Fecha();
  std::vector<print::TTextPage> paginas;
  for (const auto& f : folhas.Folhas()) {
    print::TTextPage p(kLinhasFolha, 100, print::Seis, print::S10cpp);
    for (size_t l = 0; l < f.size(); ++l)
      p.Escrever(static_cast<int>(l) + 1, 1, print::Caracteres(f[l], false), 0);
    paginas.push_back(std::move(p));
  }
  return paginas;
}

std::string ArquivoPilvar(const std::vector<print::TTextPage>& folhas) {
  // The printer's codes by line: 1/8 and 1/6 inch spacing and double strike on
  // above the number, which ESC DC2 opens like the carried amount's line of a
  // sheet carried over; double strike off below it.
  const int linhaTransportar = kCabecalho + kAreaContinua + 1;
  std::string out;
  for (size_t k = 0; k < folhas.size(); ++k) {
    const print::TTextPage& p = folhas[k];
    for (int l = 1; l <= p.Linhas(); ++l) {
      if (l == 1) out += std::string{ESC, '0'};
      if (l == 2) out += std::string{ESC, '2'};
      if (l == 3) out += std::string{ESC, 'G'};
      if (l == 4 || (l == linhaTransportar && k + 1 < folhas.size()))
        out += std::string{ESC, '\x12'};
      if (l == 5) out += std::string{ESC, 'H'};
      int fim = 0;
      for (int c = 1; c <= p.Largura(l); ++c)
        if (!p.Celula(l, c).Ch.empty()) fim = c;
      for (int c = 1; c <= fim; ++c) {
        const std::string& ch = p.Celula(l, c).Ch;
        const auto b0 = static_cast<unsigned char>(ch.empty() ? ' ' : ch[0]);
        if (ch.empty())
          out += ' ';
        else if (b0 < 0x80)
          out += ch[0];
        else if (ch.size() >= 2 && (b0 == 0xC2 || b0 == 0xC3))
          out += static_cast<char>(((b0 & 0x1F) << 6) | (static_cast<unsigned char>(ch[1]) & 0x3F));
        else
          out += '?';
      }
      out += "\r\n";
    }
  }
  return out;
}

namespace {

// The invoice's file: a name of its own in the user's temporary folder,
// readable by that user alone.
std::string GravaArquivoPilvar(const std::string& bytes) {
  std::string modelo = (std::filesystem::temp_directory_path() / "nota-pilvar-XXXXXX").string();
  std::vector<char> nome(modelo.begin(), modelo.end());
  nome.push_back('\0');
  int fd = ::mkstemp(nome.data());
  if (fd < 0) throw rtl::Exception("Não foi possível criar o arquivo da nota.");
  ::fchmod(fd, S_IRUSR | S_IWUSR);
  bool gravado = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  gravado = ::close(fd) == 0 && gravado;
  if (!gravado) {
    std::remove(nome.data());
    throw rtl::Exception("Não foi possível gravar o arquivo da nota.");
  }
  return nome.data();
}

void Avisa(const std::string& texto) {
  TMensagem m;
  m.Tipo = tmAviso;
  m.Texto = texto;
  MostraMensagem(m);
}

}  // namespace

void ImprimeNotaAvulsaPilvarEm(TF_Nota_Avulsa& janela) {
  data::TDatabase& db = *janela.Q_Nota_Saida().Database();
  TContexto ctx;
  ctx.Db = &db;
  ctx.Avulsa = &janela;
  const double valor = rtl::StrToFloatDef(
      Escalar(ctx, "SELECT CONTROLA_FORMULARIO FROM ZELTA.CONFIG_ZELTA"), 0);
  const bool digitado = valor != 0;
  double corrido = janela.numero_formulario();
  if (digitado && corrido <= 0) {
    Avisa("Informe o número do primeiro formulário antes de imprimir: com o controle de "
          "formulários ligado nenhuma nota é impressa sem ele.");
    rtl::Abort();
  }
  for (const TRegistro& cab : Linhas(ctx, av::NotaPilvar())) {
    const bool impressa = cab.Texto("SITUACAO") == "I";
    const bool daJanela = digitado && !impressa;
    const double numero = daJanela ? corrido : cab.Numero("NOTA_SAIDA");
    auto linhas = Linhas(ctx, av::DetalhePilvar(), "SEQ_NOTA", cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
    for (TRegistro& t :
         Linhas(ctx, av::TitulosPilvar(), "SEQ_NOTA", cab.Valor("SEQUENCIAL_NOTA_SAIDA")))
      linhas.push_back(std::move(t));
    std::string arquivo = GravaArquivoPilvar(ArquivoPilvar(FolhasPilvar(cab, numero, linhas)));
    try {
      print::EnviaArquivoImpressora(arquivo, "PRN");
    } catch (const std::exception& e) {
      std::remove(arquivo.c_str());
      Avisa("Não foi possível enviar a nota " + TextoInteiro(numero) +
            " para a impressora; ela não foi marcada como impressa. (" + e.what() + ")");
      rtl::Abort();
    }
    std::remove(arquivo.c_str());
    if (impressa) continue;  // printed again: its number and marks stay
    const bool propria = !db.InTransaction();
    if (propria) db.StartTransaction();
    try {
      data::TQuery q(&db);
      q.SetSQLText(av::MarcaSituacao(daJanela));
      q.ParamByName("sequencial_nota_saida")->SetValue(cab.Valor("SEQUENCIAL_NOTA_SAIDA"));
      if (daJanela) q.ParamByName("nota")->SetValue(rtl::Variant(std::llround(numero)));
      q.ExecSQL();
      if (q.RowsAffected() == 0)
        Avisa("A nota " + cab.Texto("NOTA_SAIDA") +
              " foi marcada como impressa por outra estação enquanto era impressa aqui.");
      if (propria) db.Commit();
    } catch (...) {
      if (propria) db.Rollback();
      throw;
    }
    if (daJanela && valor > 0) corrido += 1;
  }
}

}  // namespace impressao

void ImprimeNotaAvulsaPilvar(TF_Nota_Avulsa* janela, print::TRDprint*) {
  if (janela) impressao::ImprimeNotaAvulsaPilvarEm(*janela);
}
