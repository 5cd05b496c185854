#include "platform/print/ReportLayout.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "platform/rtl/Exceptions.h"

namespace print {

namespace {

std::string Apara(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

class TLeitor {
 public:
  TLeitor(const std::string& texto, const TPipelinesNomeados& pipelines) : pipelines_(pipelines) {
    std::istringstream in(texto);
    std::string linha;
    while (std::getline(in, linha)) linhas_.push_back(Apara(linha));
  }

  TLayoutRelatorio Le() {
    TLayoutRelatorio r;
    r.Relatorio = std::make_shared<TReport>();
    std::string classe;
    if (!ProximaLinha() || !Objeto(r.Nome, classe) || classe != "TReport")
      Erro("o layout deve começar por \"object <nome>: TReport\"");
    TReport& rel = *r.Relatorio;
    std::string principal;
    while (ProximaLinha()) {
      std::string nome;
      if (Atual() == "end") {
        Termina(rel, principal);
        while (ProximaLinha())
          if (!Atual().empty()) Erro("texto após o fim do layout");
        return r;
      }
      if (Objeto(nome, classe)) {
        if (classe != "TReportBand") Erro("classe de banda desconhecida: " + classe);
        LeBanda(Banda(rel, nome));
        continue;
      }
      std::string valor;
      Propriedade(nome, valor);
      if (nome == "Title")
        rel.Title = Texto(valor);
      else if (nome == "PageWidth")
        rel.PageWidth = Numero(valor);
      else if (nome == "PageHeight")
        rel.PageHeight = Numero(valor);
      else if (nome == "Margin")
        rel.Margin = Numero(valor);
      else if (nome == "MarginTop")
        rel.MarginTop = Numero(valor);
      else if (nome == "MarginBottom")
        rel.MarginBottom = Numero(valor);
      else if (nome == "Landscape")
        rel.Paisagem = Logico(valor);
      else if (nome == "PrintIfEmpty")
        rel.PrintIfEmpty = Logico(valor);
      else if (nome == "DataPipeline")
        principal = Texto(valor);
      else
        Erro("propriedade desconhecida do relatório: " + nome);
    }
    Erro("falta o \"end\" do relatório");
  }

 private:
  // A data element of another pipeline than the report's: its text is read when its band
  // prints, from the row that pipeline stands on.
  struct TVinculo {
    TReportBand* banda;
    size_t elemento;
    TReportPipeline* pipeline;
    std::string campo;
  };

  const TPipelinesNomeados& pipelines_;
  std::vector<std::string> linhas_;
  size_t linha_ = 0;  // 1-based number of the current line; 0 before the first
  std::vector<TVinculo> vinculos_;
  std::vector<std::pair<size_t, std::string>> semPipeline_;  // line, element
  std::vector<std::pair<TReportBand*, size_t>> daPrincipal_;

  const std::string& Atual() const { return linhas_[linha_ - 1]; }

  // Moves to the next line that is not blank nor a comment.
  bool ProximaLinha() {
    while (linha_ < linhas_.size()) {
      ++linha_;
      const std::string& l = Atual();
      if (!l.empty() && l.rfind("//", 0) != 0) return true;
    }
    return false;
  }

  [[noreturn]] void Erro(const std::string& motivo) const {
    throw rtl::Exception("Layout de relatório inválido na linha " +
                         std::to_string(linha_ == 0 ? 1 : linha_) + ": " + motivo + ".");
  }

  bool Objeto(std::string& nome, std::string& classe) const {
    const std::string& l = Atual();
    if (l.rfind("object ", 0) != 0) return false;
    const size_t doisPontos = l.find(':');
    if (doisPontos == std::string::npos) Erro("falta \":\" e a classe do objeto");
    nome = Apara(l.substr(7, doisPontos - 7));
    classe = Apara(l.substr(doisPontos + 1));
    if (nome.empty() || classe.empty()) Erro("objeto sem nome ou sem classe");
    return true;
  }

  void Propriedade(std::string& nome, std::string& valor) const {
    const std::string& l = Atual();
    const size_t igual = l.find('=');
    if (igual == std::string::npos) Erro("esperado \"propriedade = valor\"");
    nome = Apara(l.substr(0, igual));
    valor = Apara(l.substr(igual + 1));
    if (nome.empty() || valor.empty()) Erro("propriedade sem nome ou sem valor");
  }

  std::string Texto(const std::string& v) const {
    if (v.size() < 2 || v.front() != '\'' || v.back() != '\'') Erro("texto sem aspas: " + v);
    std::string r;
    for (size_t i = 1; i + 1 < v.size(); ++i) {
      if (v[i] == '\'') {
        if (i + 2 >= v.size() || v[i + 1] != '\'') Erro("aspa sem par no texto: " + v);
        ++i;
      }
      r += v[i];
    }
    return r;
  }

  double Numero(const std::string& v) const {
    double d = 0;
    const char* fim = v.data() + v.size();
    auto [p, ec] = std::from_chars(v.data(), fim, d);
    if (ec != std::errc() || p != fim || d < -10000 || d > 10000) Erro("número inválido: " + v);
    return d;
  }

  bool Logico(const std::string& v) const {
    if (v == "True") return true;
    if (v == "False") return false;
    Erro("esperado True ou False: " + v);
  }

  TReportBand& Banda(TReport& r, const std::string& nome) const {
    if (nome == "PageHeader") return r.PageHeader;
    if (nome == "ColumnHeader") return r.ColumnHeader;
    if (nome == "Detail") return r.Detail;
    if (nome == "Summary") return r.Summary;
    if (nome == "PageFooter") return r.PageFooter;
    Erro("banda desconhecida: " + nome);
  }

  void LeBanda(TReportBand& banda) {
    while (ProximaLinha()) {
      if (Atual() == "end") return;
      std::string nome, classe;
      if (Objeto(nome, classe)) {
        LeElemento(banda, nome, classe);
        continue;
      }
      std::string valor;
      Propriedade(nome, valor);
      if (nome == "Height")
        banda.Height = Numero(valor);
      else if (nome == "Visible")
        banda.Visible = Logico(valor);
      else if (nome == "AtBottom")
        banda.AtBottom = Logico(valor);
      else
        Erro("propriedade desconhecida da banda: " + nome);
    }
    Erro("falta o \"end\" da banda");
  }

  void LeElemento(TReportBand& banda, const std::string& nomeElemento, const std::string& classe) {
    using K = TReportElement::TKind;
    TReportElement e;
    e.Name = nomeElemento;
    if (classe == "TLabel")
      e.Kind = K::Label;
    else if (classe == "TDBText")
      e.Kind = K::DBText;
    else if (classe == "TMemo")
      e.Kind = K::Memo;
    else if (classe == "TSystemVariable")
      e.Kind = K::SysVar;
    else if (classe == "TLine")
      e.Kind = K::Line;
    else if (classe == "TShape")
      e.Kind = K::Frame;
    else
      Erro("classe de elemento desconhecida: " + classe);
    const size_t inicio = linha_;
    std::string pipeline;
    while (ProximaLinha()) {
      if (Atual() == "end") {
        if (e.Kind == K::DBText && e.Field.empty()) {
          linha_ = inicio;
          Erro("o campo " + e.Name + " não tem DataField");
        }
        banda.Elements.push_back(std::move(e));
        if (!banda.Elements.back().Field.empty()) Vincula(banda, pipeline, inicio);
        return;
      }
      std::string nome, valor;
      if (std::string c; Objeto(nome, c)) Erro("um elemento não contém outros objetos");
      Propriedade(nome, valor);
      if (nome == "Left")
        e.Left = Numero(valor);
      else if (nome == "Top")
        e.Top = Numero(valor);
      else if (nome == "Width")
        e.Width = Numero(valor);
      else if (nome == "Height")
        e.Height = Numero(valor);
      else if (nome == "Caption")
        e.Text = Texto(valor);
      else if (nome == "DataField" && (e.Kind == K::DBText || e.Kind == K::Memo))
        e.Field = Texto(valor);
      else if (nome == "DataPipeline" && (e.Kind == K::DBText || e.Kind == K::Memo))
        pipeline = Texto(valor);
      else if (nome == "Alignment")
        e.Alinhamento = Alinhamento(valor);
      else if (nome == "Visible")
        e.Visible = Logico(valor);
      else if (nome == "Font.Name")
        e.Font.Family = Texto(valor);
      else if (nome == "Font.Size")
        e.Font.Size = Numero(valor);
      else if (nome == "Font.Bold")
        e.Font.Bold = Logico(valor);
      else if (nome == "Font.Italic")
        e.Font.Italic = Logico(valor);
      else if (nome == "Stretch" && e.Kind == K::Memo)
        e.Stretch = Logico(valor);
      else if (nome == "Clip" && e.Kind == K::Memo)
        e.Clip = Logico(valor);
      else if (nome == "LineWidth" && (e.Kind == K::Frame || e.Kind == K::Line))
        e.LineWidth = Numero(valor);
      else if (nome == "VarType" && e.Kind == K::SysVar)
        e.Var = Variavel(valor);
      else
        Erro("propriedade desconhecida de " + classe + ": " + nome);
    }
    Erro("falta o \"end\" do elemento " + nomeElemento);
  }

  void Vincula(TReportBand& banda, const std::string& pipeline, size_t linha) {
    const size_t indice = banda.Elements.size() - 1;
    if (pipeline.empty()) {
      daPrincipal_.emplace_back(&banda, indice);
      semPipeline_.emplace_back(linha, banda.Elements[indice].Name);
      return;
    }
    auto it = pipelines_.find(pipeline);
    if (it == pipelines_.end() || !it->second) {
      linha_ = linha;
      Erro("o pipeline " + pipeline + " não existe");
    }
    vinculos_.push_back({&banda, indice, it->second, banda.Elements[indice].Field});
  }

  TAlinhamento Alinhamento(const std::string& v) const {
    if (v == "Esquerda") return TAlinhamento::Esquerda;
    if (v == "Centro") return TAlinhamento::Centro;
    if (v == "Direita") return TAlinhamento::Direita;
    if (v == "Justificado") return TAlinhamento::Justificado;
    Erro("alinhamento desconhecido: " + v);
  }

  TSysVar Variavel(const std::string& v) const {
    if (v == "Pagina") return TSysVar::Pagina;
    if (v == "TotalPaginas") return TSysVar::TotalPaginas;
    if (v == "PaginaDeTotal") return TSysVar::PaginaDeTotal;
    if (v == "Data") return TSysVar::Data;
    if (v == "DataHora") return TSysVar::DataHora;
    Erro("variável desconhecida: " + v);
  }

  void Termina(TReport& rel, const std::string& principal) {
    TReportPipeline* dados = nullptr;
    if (!principal.empty()) {
      auto it = pipelines_.find(principal);
      if (it == pipelines_.end() || !it->second) Erro("o pipeline " + principal + " não existe");
      dados = it->second;
    }
    rel.Pipeline = dados;
    if (!dados && !semPipeline_.empty()) {
      linha_ = semPipeline_.front().first;
      Erro("o campo " + semPipeline_.front().second +
           " não diz seu DataPipeline e o relatório não tem um");
    }
    // The header and footer bands print without the walked row: their fields of the report's
    // own pipeline are read like those of the others, at the row it stands on.
    for (auto [banda, indice] : daPrincipal_)
      if (banda == &rel.PageHeader || banda == &rel.PageFooter)
        vinculos_.push_back({banda, indice, dados, banda->Elements[indice].Field});
    for (TReportBand* banda :
         {&rel.PageHeader, &rel.ColumnHeader, &rel.Detail, &rel.Summary, &rel.PageFooter}) {
      std::vector<std::pair<size_t, std::pair<TReportPipeline*, std::string>>> daBanda;
      for (const TVinculo& v : vinculos_)
        if (v.banda == banda) daBanda.push_back({v.elemento, {v.pipeline, v.campo}});
      if (daBanda.empty()) continue;
      for (const auto& [indice, origem] : daBanda) banda->Elements[indice].Field.clear();
      banda->BeforePrint = [daBanda](TReportBand& b) {
        for (const auto& [indice, origem] : daBanda)
          b.Elements[indice].Text = origem.first->Eof() ? "" : origem.first->Text(origem.second);
      };
    }
  }
};

}  // namespace

TLayoutRelatorio LeLayoutRelatorio(const std::string& texto, const TPipelinesNomeados& pipelines) {
  return TLeitor(texto, pipelines).Le();
}

}  // namespace print
